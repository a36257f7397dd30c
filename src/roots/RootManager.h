#pragma once
// The roots of a level with a choice of roots: one root creator per direct child, and the
// highlight of the root the player did not pick, switched off once steering starts.
#include <memory>
#include <vector>

#include "core/LevelContext.h"
#include "platform/Component.h"

namespace Orvane::Maplewick {
class RootCreator;
}

class RootManager : public Engine::Component {
public:
    explicit RootManager(CoreFramework::LevelContext& level) : _level(level) {}

    /// One root per direct child of this node, in child order.
    std::vector<Orvane::Maplewick::RootCreator*> rootCreator;
    /// A highlight is showing and must be switched off at the next touch.
    bool isBlinked = false;

    /// Drops `root` from the choice (unless it is the only one left) and sets the highlight of
    /// the first remaining root to `isActive`.
    void BlinkOtherRoot(Orvane::Maplewick::RootCreator* root, bool isActive);

    void Awake() override;

private:
    CoreFramework::LevelContext& _level;
};
