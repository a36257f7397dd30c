#pragma once
// The win card: "Level complete!", the coins the level paid and the next-level button, low on
// the screen so the grown tree stays in view. The UI manager's win panel shows it; the rewards
// row and the shop's icon are put on it by their own steps.
#include "core/LevelManager.h"
#include "core/UIManager.h"
#include "levels/screens/CardScreen.h"
#include "platform/Button.h"

namespace Orvane::Maplewick::Levels {

class WinCardScreen : public CardScreen {
public:
    WinCardScreen(LevelManager* levels, UIManager* ui) : _levels(levels), _ui(ui) {}

    /// Fills `parent`, the UI manager's win panel, which becomes the screen's root.
    Engine::GameObject* Build(Engine::Scene& scene, Engine::GameObject& parent, ScreenStack& stack) override;

    Engine::GameObject* Card() const { return _card; }
    /// The line the win state writes the level's coins into (UI id "coinUI").
    Engine::GameObject* CoinLine() const { return _coinLine; }
    Engine::Button* NextLevelButton() const { return _next; }

private:
    LevelManager* _levels;
    UIManager* _ui;
    Engine::GameObject* _card = nullptr;
    Engine::GameObject* _coinLine = nullptr;
    Engine::Button* _next = nullptr;
};

}  // namespace Orvane::Maplewick::Levels
