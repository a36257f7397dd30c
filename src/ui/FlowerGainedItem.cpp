/*
 * Extends the card's base animation by showing the seed icons' common parent and popping in each
 * icon's first child. Without a first icon only the base animation plays.
 */
#include "ui/FlowerGainedItem.h"

#include "platform/GameObject.h"
#include "platform/Tweens.h"

namespace Orvane::Maplewick::UI {

void FlowerGainedItem::EnableAnimation() {
    WinGainedItem::EnableAnimation();
    if (_seeds.empty() || !_seeds[0]) return;
    if (Engine::Transform* parent = _seeds[0]->GetTransform().Parent()) parent->GetGameObject().SetActive(true);
    for (size_t i = 0; i < _seeds.size(); ++i) {
        if (!_seeds[i] || _seeds[i]->GetTransform().Children().empty()) continue;
        Engine::Transform& pop = *_seeds[i]->GetTransform().Children().front();
        // Delays are 1.0, 1.4 and 1.8 for three seeds; a skipped icon still uses up its turn.
        Engine::Tweens::Scale(pop, 1.0f, 0.3f)
            .SetEase(Engine::Ease::OutBack)
            .SetDelay(1.0f + 0.4f * static_cast<float>(i));
    }
}

}  // namespace Orvane::Maplewick::UI
