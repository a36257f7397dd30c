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
    /// `blinked`: a root's highlight shows from the start, to be switched off at the first touch.
    RootManager(CoreFramework::LevelContext& level, bool blinked) : _level(level), isBlinked(blinked) {}

    /// One root per direct child of this node, in child order (less the ones dropped from the
    /// choice).
    const std::vector<Orvane::Maplewick::RootCreator*>& RootCreators() const { return rootCreator; }
    /// A highlight is showing and must be switched off at the next touch.
    bool IsBlinked() const { return isBlinked; }

    /// Drops `root` from the choice (unless it is the only one left) and sets the highlight of
    /// the first remaining root to `isActive`.
    void BlinkOtherRoot(Orvane::Maplewick::RootCreator* root, bool isActive);

    void Awake() override;

private:
    CoreFramework::LevelContext& _level;
    std::vector<Orvane::Maplewick::RootCreator*> rootCreator;
    bool isBlinked = false;
};
