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
    /// The piece's picture (template); looked up again on the piece when it first runs, as the
    /// sprite is given while the puzzle screen may still be inactive.
    Engine::Image* _image = nullptr;

    const std::string& Sprite() const;
    void SetSprite(const std::string& sprite);
    /// Turns the piece upright and moves it into the centre of its socket over 1.5 s.
    void RevertTransform();

    void Start() override;
};

}  // namespace Orvane::Maplewick::UI::PuzzleModule
