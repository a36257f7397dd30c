#pragma once
// The pause and gear buttons on the HUD and the panels they open over the level: the pause
// menu, the settings, the level map and the chapter-complete screen.
#include "levels/SpineStep.h"
#include "ui/ChapterCompleteScreen.h"
#include "ui/LevelMap.h"
#include "ui/PauseMenu.h"
#include "ui/SettingsPanel.h"

namespace Orvane::Maplewick::Levels {

struct MenuHandles {
    UI::PauseMenu* menu = nullptr;
    Engine::GameObject* pausePanel = nullptr;
    Engine::GameObject* settingsPanel = nullptr;
    Engine::GameObject* mapPanel = nullptr;
    Engine::GameObject* chapterPanel = nullptr;
    UI::SettingsPanel* settings = nullptr;
    UI::LevelMap* map = nullptr;
    UI::ChapterCompleteScreen* chapterEnd = nullptr;
};

class MenusStep {
public:
    static MenuHandles Build(Engine::Scene& scene, const SpineHandles& spine);
};

}  // namespace Orvane::Maplewick::Levels
