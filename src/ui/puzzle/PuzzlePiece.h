#pragma once
// One piece of a prize picture on the puzzle screen: scattered near its socket, then glides home.
#include <string>

#include "platform/Component.h"

namespace Engine {
class Image;
}

namespace Orvane::Maplewick::UI::PuzzleModule {

class PuzzlePiece : public Engine::Component {
public:
    /// `picture` is the piece's picture; it is looked up again on the piece when it first runs,
    /// as the sprite is given while the puzzle screen may still be inactive.
    explicit PuzzlePiece(Engine::Image* picture = nullptr) : _image(picture) {}

    const std::string& Sprite() const;
    void SetSprite(const std::string& sprite);
    /// Turns the piece upright and moves it into the centre of its socket over 1.5 s.
    void RevertTransform();

    void Start() override;

private:
    Engine::Image* _image = nullptr;
};

}  // namespace Orvane::Maplewick::UI::PuzzleModule
