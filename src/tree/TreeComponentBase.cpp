/*
 * Gives tree parts their shared grow, poison and recolour animations. Start creates the two
 * timelines that Scale and Poison add to, so it has to run before either, also in a subclass that
 * overrides it. ColorTo supplies the colour tween for Poison and for the delayed ColorToAfter.
 */
#include "tree/TreeComponentBase.h"

#include <fmt/format.h>

#include "core/FunctionDelayUtility.h"
#include "platform/EngineError.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "platform/Tweens.h"

namespace Orvane::Maplewick::TreeComponent {

using Engine::Tweens;

void TreeComponentBase::Start() {
    _shakeSequence = Tweens::NewSequence();
    _colorSequence = Tweens::NewSequence();
}

void TreeComponentBase::Scale(Engine::Transform& node) {
    _shakeSequence.Append(Tweens::Scale(node, scaleSize, 2.0f));
    // Inserted at 1 s, the 2 s shake overlaps the second half of the growth and ends at 3 s.
    _shakeSequence.Insert(1.0f, Tweens::ShakeRotation(node, 2.0f, shakeRatio, 15, 0.0f, true));
}

void TreeComponentBase::Poison(Engine::Transform& node) {
    _colorSequence.Append(ColorTo(node, "", Engine::Color{0, 0, 0, 1}, 1.0f));
    // The shrink runs from 0.75 s to 3.75 s, so the node is hidden only then, well after it has
    // turned black.
    _colorSequence.Insert(0.75f, Tweens::Scale(node, 0.0f, 3.0f));
    Engine::GameObject* obj = &node.GetGameObject();
    // The callback holds a raw pointer, so the life token is checked in case the object was
    // destroyed meanwhile.
    _colorSequence.OnComplete([obj, life = obj->LifeToken()] {
        if (!life.expired()) obj->SetActive(false);
    });
}

Engine::Tween TreeComponentBase::ColorTo(Engine::Transform& node, const std::string& property, Engine::Color to,
                                         float duration) {
    auto* renderer = node.GetGameObject().GetComponent<Engine::MeshRenderer>();
    if (!renderer)
        throw Engine::NullReferenceError(
            fmt::format("{} has no renderer whose colour could change", node.GetGameObject().Name()));
    auto get = [renderer, property] {
        Engine::Material& m = renderer->GetMaterial();
        return property.empty() ? m.GetColor() : m.GetColor(property);
    };
    auto set = [renderer, property](Engine::Color c) {
        Engine::Material& m = renderer->GetMaterial();
        if (property.empty())
            m.SetColor(c);
        else
            m.SetColor(property, c);
    };
    // The renderer's token goes along because both functions keep a raw pointer to it.
    return Tweens::Color(get, set, to, duration, renderer->LifeToken());
}

void TreeComponentBase::ColorToAfter(float delay, Engine::Transform& node, const std::string& property,
                                     Engine::Color to, float duration) {
    // The property name is captured by value to outlive this call; the renderer is looked up only
    // when the delay ends.
    Engine::Transform* target = &node;
    Orvane::Core::Utility::FunctionDelayUtility::CallDelayedFor(
        &node.GetGameObject(), [target, property, to, duration] { ColorTo(*target, property, to, duration); }, delay);
}

}  // namespace Orvane::Maplewick::TreeComponent
