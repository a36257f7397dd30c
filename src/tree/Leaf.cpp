/*
 * Runs the leaf's tweens for growth, poison and crash; the last two first call Release, which
 * hands the body over to physics.
 */
#include "tree/Leaf.h"
#include "core/GameNames.h"

#include "platform/Rigidbody.h"
#include "platform/Tweens.h"

namespace Orvane::Maplewick::TreeComponent {

void Leaf::Release() {
    if (_body && _body->IsAlive()) _body->SetIsKinematic(false);
}

void Leaf::Scale(Engine::Transform& node) {
    Engine::Tweens::Scale(node, scaleSize, 2.0f);
}

void Leaf::Poison(Engine::Transform& node) {
    Release();
    // Bush leaves and other leaves keep their colour under different material properties, so
    // isBush selects the name.
    _colorSequence.Append(
        ColorTo(node, isBush ? GameNames::MaterialProperties::Color : GameNames::MaterialProperties::BaseColor,
                Engine::Color{0, 0, 0, 1}, _colorChangeTime));
}

void Leaf::Crash(Engine::Transform& node) {
    Release();
    if (isBush) ColorToAfter(1.5f, node, GameNames::MaterialProperties::Color, Engine::Color{1, 0, 0, 1}, 3.0f);
}

}  // namespace Orvane::Maplewick::TreeComponent
