#pragma once
// The fail card: its title, the cause the lose state writes and "Try again". The UI manager's
// fail panel shows it; the hint's "Show me the way" is put on it by the hint step.
#include "core/LevelManager.h"
#include "core/UIManager.h"
#include "levels/screens/CardScreen.h"
#include "platform/Button.h"

namespace Orvane::Maplewick::Levels {

class FailCardScreen : public CardScreen {
public:
    FailCardScreen(LevelManager* levels, UIManager* ui) : _levels(levels), _ui(ui) {}

    /// Fills `parent`, the UI manager's fail panel, which becomes the screen's root.
    Engine::GameObject* Build(Engine::Scene& scene, Engine::GameObject& parent, ScreenStack& stack) override;

    Engine::GameObject* Card() const { return _card; }
    Engine::Button* TryAgainButton() const { return _tryAgain; }

private:
    LevelManager* _levels;
    UIManager* _ui;
    Engine::GameObject* _card = nullptr;
    Engine::Button* _tryAgain = nullptr;
};

}  // namespace Orvane::Maplewick::Levels
