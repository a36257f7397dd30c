#pragma once
// The picture puzzle: a completed prize picture assembled from its pieces, its name, and the way
// on to the next level. The win screen opens it (it lies in the win panel, over the win card, on
// an opaque backdrop); only its button leaves it.
#include "core/LevelManager.h"
#include "levels/screens/CardScreen.h"
#include "ui/puzzle/PuzzleScreen.h"

namespace Orvane::Maplewick::Levels {

class PuzzleCardScreen : public CardScreen {
public:
    explicit PuzzleCardScreen(LevelManager* levels) : _levels(levels) {}

    /// The puzzle screen "PuzzleScreen" under `parent` (the win panel), hidden until the win
    /// screen opens it.
    Engine::GameObject* Build(Engine::Scene& scene, Engine::GameObject& parent, ScreenStack& stack) override;
    UI::PuzzleScreen* Puzzle() const { return _puzzle; }

private:
    LevelManager* _levels;
    UI::PuzzleScreen* _puzzle = nullptr;
};

}  // namespace Orvane::Maplewick::Levels
