#pragma once
// The win screen's rewards and the picture puzzle: the row with the prize-piece card and the
// new-flower card in the win card, the win screen's opening wired to them, and the puzzle screen
// (hidden until a win completes a picture) with its own way on to the next level.
#include "levels/HudStep.h"
#include "levels/SpineStep.h"

namespace Orvane::Maplewick::UI {
class WinScreen;
class PuzzleScreen;
}  // namespace Orvane::Maplewick::UI

namespace Orvane::Maplewick::Levels {

struct RewardScreensHandles {
    UI::WinScreen* winScreen = nullptr;
    UI::PuzzleScreen* puzzleScreen = nullptr;
};

class RewardScreensStep {
public:
    static RewardScreensHandles Build(Engine::Scene& scene, const SpineHandles& spine, const HudHandles& hud);
};

}  // namespace Orvane::Maplewick::Levels
