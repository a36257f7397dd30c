#pragma once
// The pause and gear buttons on the HUD and the menu screens they open over the level: the pause
// menu, the settings, the level map and the chapter end, each on the level's screen stack.
#include "levels/SpineStep.h"

namespace Orvane::Maplewick {
class ScreenStack;
}

namespace Orvane::Maplewick::Levels {

class PauseScreen;
class SettingsScreen;
class LevelMapScreen;
class ChapterEndScreen;

struct MenuHandles {
    ScreenStack* stack = nullptr;
    PauseScreen* pause = nullptr;
    SettingsScreen* settings = nullptr;
    LevelMapScreen* map = nullptr;
    ChapterEndScreen* chapterEnd = nullptr;
};

class MenusStep {
public:
    /// Adds the menu screens to `spine.screens` and the HUD buttons that open them; the map opens
    /// by itself at the start when every listed level is won.
    static MenuHandles Build(Engine::Scene& scene, const SpineHandles& spine);
};

}  // namespace Orvane::Maplewick::Levels
