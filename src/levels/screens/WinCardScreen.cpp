/*
 * Fills the win panel with the result card, its named coin line and the next-level button.
 */
#include "levels/screens/WinCardScreen.h"

#include "core/GameNames.h"
#include "levels/HudLayout.h"
#include "platform/GameObject.h"

namespace Orvane::Maplewick::Levels {
using namespace HudLayout;

Engine::GameObject* WinCardScreen::Build(Engine::Scene& scene, Engine::GameObject& parent, ScreenStack& stack) {
    _card = PlaceResultCard(scene, parent, stack, kWinCard, kWinTitle);
    _coinLine = Place(scene, _card, kWinCoins);
    NameWidget(_coinLine, GameNames::UiIds::CoinLine, *_ui);
    LevelManager* levels = _levels;
    // Placed on the panel, beside the card, so the card's own layout does not carry it.
    _next = PlaceButton(scene, &parent, kNextLevelButton, [levels] { levels->OpenNextLevel(); });
    return &parent;
}

}  // namespace Orvane::Maplewick::Levels
