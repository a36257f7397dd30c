/*
 * Holds one piece's picture and tweens the piece from its scattered place to its socket's origin.
 */
#include "ui/puzzle/PuzzlePiece.h"

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Tweens.h"

namespace Orvane::Maplewick::UI::PuzzleModule {
namespace {
const std::string kNone;
}

void PuzzlePiece::Start() {
    // A piece without an image of its own keeps the reference it already has.
    if (auto* own = GetGameObject().GetComponent<Engine::Image>()) _image = own;
}

const std::string& PuzzlePiece::Sprite() const {
    return _image ? _image->SpritePath() : kNone;
}

void PuzzlePiece::SetSprite(const std::string& sprite) {
    // The sprite can be set before Start has run, so the image is looked up here too.
    if (!_image) _image = GetGameObject().GetComponent<Engine::Image>();
    if (_image) _image->SetSprite(sprite);
}

void PuzzlePiece::RevertTransform() {
    Engine::Transform& t = GetTransform();
    // The shortest way round turns a piece at 350 degrees by 10, not 350.
    Engine::Tweens::RotateLocal(t, Engine::Vec3{0, 0, 0}, 1.5f, Engine::RotateMode::Shortest)
        .SetEase(Engine::Ease::OutCubic);
    Engine::Tweens::MoveLocal(t, {0, 0, 0}, 1.5f).SetEase(Engine::Ease::OutCubic);
}

}  // namespace Orvane::Maplewick::UI::PuzzleModule
