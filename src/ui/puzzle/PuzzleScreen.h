#pragma once
// The screen that shows a completed prize picture being assembled.
#include "platform/Component.h"

namespace Orvane::Maplewick::UI::PuzzleModule {
class PuzzleArea;
}

namespace Orvane::Maplewick::UI {

class PuzzleScreen : public Engine::Component {
public:
    /// Shows and hides `area`, the puzzle laid out on this screen.
    void Configure(PuzzleModule::PuzzleArea* area) { puzzleArea = area; }
    PuzzleModule::PuzzleArea* Area() const { return puzzleArea; }

    void Show();
    void Hide();

private:
    PuzzleModule::PuzzleArea* puzzleArea = nullptr;
};

}  // namespace Orvane::Maplewick::UI
