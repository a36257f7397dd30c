#pragma once
// The HUD and the four screens, laid out from HudLayout: the level label and coin counter on
// top, the start hint, the mini game's tap hint, the restart button, the win and fail cards
// with their buttons. Also the card a refused level shows instead.
#include <string>
#include <vector>

#include "economy/CoinManager.h"
#include "levels/SpineStep.h"
#include "platform/Button.h"
#include "platform/Text.h"
#include "ui/MiniGameTutorial.h"
#include "platform/Image.h"

namespace Orvane::Maplewick::Levels {

struct HudHandles {
    Engine::Button* restartButton = nullptr;
    Engine::GameObject* startHint = nullptr;
    Engine::Text* startHintText = nullptr;
    Engine::Text* startHintName = nullptr;
    /// Hidden until the mini game's fruit can be tapped.
    UI::MiniGameTutorial* miniGameHint = nullptr;
    CoreFramework::CoinManager* wallet = nullptr;
    /// The win screen's card, its coin line and its next-level button.
    Engine::GameObject* winCard = nullptr;
    Engine::GameObject* winCoinLine = nullptr;
    Engine::Button* nextLevelButton = nullptr;
    /// The fail screen's card and its "Try again" button.
    Engine::GameObject* failCard = nullptr;
    Engine::Button* tryAgainButton = nullptr;
    Engine::Image* coinIcon = nullptr;
};

class HudStep {
public:
    static HudHandles Build(Engine::Scene& scene, const SpineHandles& spine);
    /// The card naming a refused level's problems, with a button that skips the level.
    static void BuildProblemCard(Engine::Scene& scene, const SpineHandles& spine, const HudHandles& hud,
                                 const std::vector<std::string>& problems);
};

}  // namespace Orvane::Maplewick::Levels
