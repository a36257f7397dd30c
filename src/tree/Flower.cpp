/*
 * Turns a one-shot flag into a scale tween; Update clears the flag so that later frames do not
 * start it again.
 */
#include "tree/Flower.h"

#include "platform/Tweens.h"

namespace Orvane::Maplewick::TreeComponent {

void Flower::Update() {
    if (!isAllowedToScale) return;
    Scale(GetTransform());
    isAllowedToScale = false;
}

void Flower::Scale(Engine::Transform& node) {
    Engine::Tweens::Scale(node, _targetScale, FLOWER_SCALE_DURATION).SetEase(Engine::Ease::Linear);
}

}  // namespace Orvane::Maplewick::TreeComponent
