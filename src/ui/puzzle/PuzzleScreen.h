#pragma once
// The screen that shows a completed prize picture being assembled.
#include "platform/Component.h"

namespace Orvane::Maplewick::UI::PuzzleModule {
class PuzzleArea;
}

namespace Orvane::Maplewick::UI {

class PuzzleScreen : public Engine::Component {
public:
    PuzzleModule::PuzzleArea* puzzleArea = nullptr;

    void Show();
    void Hide();
};

}  // namespace Orvane::Maplewick::UI
