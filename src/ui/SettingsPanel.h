#pragma once
// The settings: sound effects, music, vibration (its own button), the language, and erasing the progress,
// which asks once more before it erases. Every switch lives in the preferences.
#include "core/LevelManager.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

namespace Orvane::Maplewick::UI {

class SettingsPanel : public Engine::Component {
public:
    Engine::Text* soundLabel = nullptr;
    Engine::Text* musicLabel = nullptr;
    /// The language switch's caption ("Language: Deutsch").
    Engine::Text* languageLabel = nullptr;
    /// The "really erase?" question, hidden until the reset button is tapped.
    Engine::GameObject* resetQuestion = nullptr;
    LevelManager* levels = nullptr;

    void OnEnable() override;
    void ToggleSound();
    void ToggleMusic();
    /// The next language, at once, and kept in the preferences.
    void NextLanguage();
    void AskReset();
    void CancelReset();
    /// Erases the progress (the settings stay) and starts again at the first level.
    void ConfirmReset();
    void Refresh();
};

}  // namespace Orvane::Maplewick::UI
