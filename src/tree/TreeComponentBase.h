#pragma once
// Base of the parts of a tree model (branches, leaves, flowers, fruit): each knows how to grow,
// how to look poisoned and how to react to a crash. Every operation takes the node to animate;
// callers pass the part's own node. Colour changes work on the node renderer's own material.
#include <string>

#include "platform/Component.h"
#include "platform/Sequence.h"
#include "platform/Types.h"

namespace Engine {
class Transform;
class Tween;
}  // namespace Engine

namespace Orvane::Maplewick::GameManagement {
class TreeManager;
}

namespace Orvane::Maplewick::TreeComponent {

class TreeComponentBase : public Engine::Component {
public:
    /// Timeline of the grow-and-shake animation; steps added later play on the same timeline.
    Engine::Sequence _shakeSequence;
    /// Timeline of the poison animation.
    Engine::Sequence _colorSequence;
    GameManagement::TreeManager* _treeManager = nullptr;
    /// Uniform scale the part grows to.
    float scaleSize = 4;
    /// Strength in degrees of the rotation shake while growing.
    float shakeRatio = 20;
    bool isSpafilium = false;

    void Start() override;

    /// Grows the node to scaleSize over 2 s, shaking its rotation from 1 s on.
    virtual void Scale(Engine::Transform& node);
    /// Turns the node black over 1 s and shrinks it to nothing from 0.75 s on, then hides it.
    virtual void Poison(Engine::Transform& node);
    virtual void Crash(Engine::Transform& /*node*/) {}
    virtual void VFX() {}

protected:
    /// Colour tween on the material of the node's renderer: the main colour when `property` is
    /// empty, otherwise that shader colour property. Throws when the node has no renderer.
    static Engine::Tween ColorTo(Engine::Transform& node, const std::string& property, Engine::Color to,
                                 float duration);
    /// As ColorTo, started `delay` seconds from now by a delayed call; nothing happens if the
    /// renderer is gone by then.
    static void ColorToAfter(float delay, Engine::Transform& node, const std::string& property, Engine::Color to,
                             float duration);
};

}  // namespace Orvane::Maplewick::TreeComponent
