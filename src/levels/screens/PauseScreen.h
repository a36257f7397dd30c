#pragma once
// The pause menu: resume, restart, the settings, the level map, and what the app adds (saving a
// replay, quitting). The game's clock stands still while it is open.
#include <functional>
#include <string>

#include "core/LevelManager.h"
#include "core/Screen.h"
#include "core/StaticRegistry.h"

namespace Orvane::Maplewick::Levels {

class PauseScreen : public Screen {
public:
    explicit PauseScreen(LevelManager* levels) : _levels(levels) {}

    /// Set by a desktop app: the menu then offers "Quit".
    static inline std::function<void()> quitAction;
    /// Set by an app that records play: the menu then offers "Save a replay of this level". It
    /// returns the text key of what the button says afterwards.
    static inline std::function<std::string()> saveReplayAction;

    /// The panel "PauseMenu" with its rows; the settings and map rows open those screens of `stack`.
    Engine::GameObject* Build(Engine::Scene& scene, Engine::GameObject& parent, ScreenStack& stack) override;
    bool PausesGame() const override { return true; }

    /// Esc or P on the level being played: pops the top screen of its stack, or opens its pause
    /// menu where nothing gives way (no screen, or a card that stays). False where the level has
    /// no pause menu.
    static bool Toggle();
    /// Opens the pause menu of the level being played unless a menu is open already; false when
    /// nothing opened.
    static bool Open();

private:
    LevelManager* _levels;

    static inline const bool _registered =
        CoreFramework::StaticRegistry::Register("PauseScreen::quitAction", CoreFramework::StaticScope::Process, [] {
            quitAction = nullptr;
            saveReplayAction = nullptr;
        });
};

}  // namespace Orvane::Maplewick::Levels
