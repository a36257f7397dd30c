#pragma once
// The overlay panels over a level (pause menu, settings, level map, chapter end): while one is
// open the game's clock stands still, so roots, tweens and delayed calls all wait.
#include <functional>
#include <string>
#include <vector>

#include "core/LevelManager.h"
#include "core/StaticRegistry.h"

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace Orvane::Maplewick::UI {

class PauseMenu : public Engine::Component {
public:
    /// The pause menu itself; the other panels are shown one at a time in its place.
    Engine::GameObject* pausePanel = nullptr;
    std::vector<Engine::GameObject*> panels;
    /// Shown at the start when every listed level is won (the level map).
    Engine::GameObject* allPlayedPanel = nullptr;
    LevelManager* levels = nullptr;

    void Start() override;

    void Open() { Show(pausePanel); }
    /// Shows `panel` alone (opening the overlay when it is closed).
    void Show(Engine::GameObject* panel);
    /// Back from a panel opened from the pause menu to the pause menu; closes otherwise.
    void Back();
    void Close();
    void Toggle();
    bool IsOpen() const { return _shown != nullptr; }
    Engine::GameObject* Shown() const { return _shown; }

    void OnDestroy() override;

    /// Set by a desktop app: the menu then offers "Quit".
    static inline std::function<void()> quitAction;
    /// Set by an app that records play: the menu then offers "Save a replay of this level". It
    /// returns the text key of what the button says afterwards.
    static inline std::function<std::string()> saveReplayAction;
    static inline const bool _registered =
        CoreFramework::StaticRegistry::Register("PauseMenu::quitAction", CoreFramework::StaticScope::Process, [] {
            quitAction = nullptr;
            saveReplayAction = nullptr;
        });

private:
    Engine::GameObject* _shown = nullptr;
    bool _fromPause = false;
    float _savedScale = 1;
};

}  // namespace Orvane::Maplewick::UI
