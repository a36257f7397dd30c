#pragma once
// A leaf of the tree model: grows without a shake, darkens when poisoned, and a bush leaf turns
// red when the root crashes. Poisoned or crashed, a leaf with a body comes loose and falls.
#include "tree/TreeComponentBase.h"

namespace Engine {
class Rigidbody;
}

namespace Orvane::Maplewick::TreeComponent {

class Leaf : public TreeComponentBase {
public:
    /// The leaf's body, held kinematic until the leaf comes loose; may be absent.
    Engine::Rigidbody* _body = nullptr;
    float _colorChangeTime = 1;
    bool isBush = false;

    /// Grows the node to scaleSize over 2 s.
    void Scale(Engine::Transform& node) override;
    /// Turns black over _colorChangeTime on the poison timeline.
    void Poison(Engine::Transform& node) override;
    /// A bush leaf turns red over 3 s after 1.5 s.
    void Crash(Engine::Transform& node) override;

private:
    void Release();
};

}  // namespace Orvane::Maplewick::TreeComponent
