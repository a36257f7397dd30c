/*
 * Tweens the alpha of the pot's material. Awake caches the material and sets the flag that lets
 * fades through, so with no renderer set by then the fades do nothing.
 */
#include "tree/FlowerPotAnimationHandler.h"

#include <fmt/format.h>

#include "platform/Log.h"
#include "platform/MeshRenderer.h"
#include "platform/Tweens.h"

namespace Orvane::Maplewick {

void FlowerPotAnimationHandler::Awake() {
    if (!meshRenderer) return;
    meshRenderer->SetEnabled(true);
    _isExist = true;
    _material = &meshRenderer->GetMaterial();
    Engine::Color c = _material->GetColor();
    c.a = 1;
    _material->SetColor(c);
}

float FlowerPotAnimationHandler::Alpha() const {
    return _material ? _material->GetColor().a : 1.0f;
}

void FlowerPotAnimationHandler::Fade(float to, float time, float delay) {
    // The callbacks capture this local pointer instead of the handler, so a running fade does not
    // touch the handler's members.
    Engine::Material* m = _material;
    // The material belongs to the renderer: the fade ends quietly if the pot goes away.
    Engine::Tweens::ColorAlpha([m] { return m->GetColor(); }, [m](Engine::Color c) { m->SetColor(c); }, to, time,
                               meshRenderer->LifeToken())
        .SetDelay(delay);
}

void FlowerPotAnimationHandler::FadeIn() {
    if (!_isExist) return;
    Engine::Log::Debug(fmt::format("Pot fades back in once the tree has grown, Total Time {}", totalTime));
    // The delay comes before the fade: with totalTime 2, alpha starts to rise at 2 s and reaches 1
    // at 3 s.
    Fade(1, 1, totalTime);
}

void FlowerPotAnimationHandler::FadeIn(float time) {
    if (_isExist) Fade(1, time, 0);
}

void FlowerPotAnimationHandler::FadeOut(float time) {
    if (_isExist) Fade(0, time, 0);
}

}  // namespace Orvane::Maplewick
