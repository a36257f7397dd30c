#pragma once
// Lays out a prize picture as a puzzle: an empty grid of sockets with one piece scattered near
// each at a random offset and angle. When shown, the pieces glide into their sockets, the whole
// picture pops up over them while they fade, and the button to go on appears.
#include <vector>

#include "platform/Component.h"
#include "platform/RequiredSetting.h"
#include "platform/Template.h"
#include "platform/Types.h"
#include "ui/Prize.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Orvane::Maplewick::UI::PuzzleModule {

class PuzzlePiece;

class PuzzleArea : public Engine::Component {
public:
    /// The puzzle card's parts.
    struct Settings {
        /// Parent of the sockets; carries a grid layout group (content).
        Engine::RectTransform* _content = nullptr;
        /// Builds one piece: an image and a PuzzlePiece (content).
        Engine::Template _puzzlePieceTemplate;
        Engine::Text* _title = nullptr;
        Engine::Text* _prizeText = nullptr;
        Engine::CanvasGroup* _puzzleAreaCanvasGroup = nullptr;
        Engine::Image* _actualImage = nullptr;
        Engine::Button* _button = nullptr;
        /// Seconds the pieces take to fall into place.
        float _solveDuration = 3;
    };
    /// The button that goes on to the next level once the picture is solved.
    Engine::Button* NextButton() const { return _button; }
    Engine::RectTransform* Content() const { return _content; }
    Engine::Text* PrizeText() const { return _prizeText; }
    Engine::Image* ActualImage() const { return _actualImage; }
    Engine::CanvasGroup* PuzzleAreaCanvasGroup() const { return _puzzleAreaCanvasGroup; }
    /// Takes its parts; call once, right after adding it and before its first frame.
    void Configure(const Settings& settings) {
        Engine::RequireSetting(settings._puzzlePieceTemplate.build != nullptr, "PuzzleArea", "a piece template");
        _content = settings._content;
        _puzzlePieceTemplate = settings._puzzlePieceTemplate;
        _title = settings._title;
        _prizeText = settings._prizeText;
        _puzzleAreaCanvasGroup = settings._puzzleAreaCanvasGroup;
        _actualImage = settings._actualImage;
        _button = settings._button;
        _solveDuration = settings._solveDuration;
    }

    const Prize& GetPrize() const { return _prize; }
    /// Builds the puzzle for the picture: sockets, scattered pieces, texts.
    void SetPrize(const Prize& prize);
    PrizeSize PuzzleSize() const { return _prize.size; }
    /// Half the width and height of the area's own rectangle.
    Engine::Vec2 Extends() const;
    const std::vector<PuzzlePiece*>& Pieces() const { return _pieces; }

    void CreatePieces();
    void UpdateValues();

    void OnEnable() override;

private:
    float _solveDuration = 3;
    Engine::RectTransform* _content = nullptr;
    Engine::Template _puzzlePieceTemplate;
    Engine::Text* _title = nullptr;
    Engine::Text* _prizeText = nullptr;
    Engine::CanvasGroup* _puzzleAreaCanvasGroup = nullptr;
    Engine::Image* _actualImage = nullptr;
    Engine::Button* _button = nullptr;
    Engine::Routine UpdateContent();
    Engine::Routine SolvePuzzle();

    std::vector<PuzzlePiece*> _pieces;
    Prize _prize;
};

}  // namespace Orvane::Maplewick::UI::PuzzleModule
