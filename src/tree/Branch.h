#pragma once
// A branch of the tree model. Poisoned or crashed, a branch with a physics body is let go and
// falls under physics; its colour follows later.
#include "core/LevelContext.h"
#include "tree/TreeComponentBase.h"

namespace Engine {
class Rigidbody;
}

namespace Orvane::Maplewick::TreeComponent {

class Branch : public TreeComponentBase {
public:
    explicit Branch(CoreFramework::LevelContext& level) : _level(level) {}

    /// The physics body on the same object, taken at creation; may be absent.
    Engine::Rigidbody* _body = nullptr;
    /// Bush models keep their colour in GameNames::MaterialProperties::Color, trees in BaseColor.
    bool isBush = false;

    void Awake() override;
    void Start() override;
    /// Drops the branch, and after 1.5 s turns it black over 1 s.
    void Poison(Engine::Transform& node) override;
    /// Drops the branch; a bush also turns red over 3 s after 1.5 s.
    void Crash(Engine::Transform& node) override;

private:
    CoreFramework::LevelContext& _level;
    void Release();
};

}  // namespace Orvane::Maplewick::TreeComponent
