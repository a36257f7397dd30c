/*
 * Forwards the sprite to the card's inner picture and restarts its entrance each time the card is
 * enabled; without a picture it does nothing.
 */
#include "ui/WinGainedItem.h"

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Tweens.h"

namespace Orvane::Maplewick::UI {
namespace {
// Sprite returns a reference, so the empty result must outlive the call.
const std::string kNone;
}

const std::string& WinGainedItem::Sprite() const {
    return _image ? _image->SpritePath() : kNone;
}

void WinGainedItem::SetSprite(const std::string& sprite) {
    if (_image) _image->SetSprite(sprite);
}

void WinGainedItem::EnableAnimation() {
    if (!_image) return;
    Engine::Image* image = _image;
    Engine::Transform& t = image->GetTransform();
    // The start values are set now so the picture is already small and clear during the delays;
    // the fade ends at 0.7 s, the scaling at 1.0 s.
    t.SetLocalScale({0.7f, 0.7f, 0.7f});
    Engine::Tweens::Scale(t, 1.0f, 0.6f).SetEase(Engine::Ease::OutBack).SetDelay(0.4f);
    image->color.a = 0;
    Engine::Tweens::Float(&image->color.a, 1.0f, 0.4f, image->LifeToken()).SetDelay(0.3f);
}

}  // namespace Orvane::Maplewick::UI
