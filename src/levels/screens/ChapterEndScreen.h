#pragma once
// Shown when the last level of a chapter is won: the flowers collected, the summary, and the way
// on into the next chapter or to the level map (what it shows is UI::ChapterCompleteScreen's).
#include "core/LevelManager.h"
#include "core/Screen.h"
#include "ui/ChapterCompleteScreen.h"

namespace Orvane::Maplewick::Levels {

class ChapterEndScreen : public Screen {
public:
    explicit ChapterEndScreen(LevelManager* levels) : _levels(levels) {}

    /// The panel "ChapterComplete"; the level manager's chapter end pushes it on `stack`.
    Engine::GameObject* Build(Engine::Scene& scene, Engine::GameObject& parent, ScreenStack& stack) override;
    bool PausesGame() const override { return true; }

private:
    LevelManager* _levels;
};

}  // namespace Orvane::Maplewick::Levels
