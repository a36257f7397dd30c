#pragma once
// The settings: sound, music, vibration, the language and erasing the progress (the switches
// themselves are UI::SettingsPanel's). Back returns to where it was opened from.
#include "core/LevelManager.h"
#include "core/Screen.h"
#include "ui/SettingsPanel.h"

namespace Orvane::Maplewick::Levels {

class SettingsScreen : public Screen {
public:
    explicit SettingsScreen(LevelManager* levels) : _levels(levels) {}

    /// The panel "SettingsPanel" with its rows and the reset question, hidden.
    Engine::GameObject* Build(Engine::Scene& scene, Engine::GameObject& parent, ScreenStack& stack) override;
    bool PausesGame() const override { return true; }
    UI::SettingsPanel* Panel() const { return _panel; }

private:
    LevelManager* _levels;
    UI::SettingsPanel* _panel = nullptr;
};

}  // namespace Orvane::Maplewick::Levels
