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
    /// The panel's labels and its reset question.
    struct Settings {
        Engine::Text* soundLabel = nullptr;
        Engine::Text* musicLabel = nullptr;
        /// The language switch's caption ("Language: Deutsch").
        Engine::Text* languageLabel = nullptr;
        /// The "really erase?" question, hidden until the reset button is tapped.
        Engine::GameObject* resetQuestion = nullptr;
        LevelManager* levels = nullptr;
    };
    /// Takes its settings; call once, right after adding it and before its first frame.
    void Configure(const Settings& settings) {
        soundLabel = settings.soundLabel;
        musicLabel = settings.musicLabel;
        languageLabel = settings.languageLabel;
        resetQuestion = settings.resetQuestion;
        levels = settings.levels;
    }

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

private:
    Engine::Text* soundLabel = nullptr;
    Engine::Text* musicLabel = nullptr;
    Engine::Text* languageLabel = nullptr;
    Engine::GameObject* resetQuestion = nullptr;
    LevelManager* levels = nullptr;
};

}  // namespace Orvane::Maplewick::UI
