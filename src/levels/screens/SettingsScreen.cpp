#include "levels/screens/SettingsScreen.h"

#include "core/ScreenStack.h"
#include "levels/HudLayout.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "ui/VibrationButton.h"

namespace Orvane::Maplewick::Levels {
using namespace HudLayout;

Engine::GameObject* SettingsScreen::Build(Engine::Scene& scene, Engine::GameObject& parent, ScreenStack& stack) {
    const HudLayout::Panel panel = PlacePanel(scene, &parent, "SettingsPanel", "settings.title");
    Engine::GameObject* card = panel.card;
    UI::SettingsPanel* settings = _panel = panel.root->AddComponent<UI::SettingsPanel>();
    settings->levels = _levels;
    settings->soundLabel =
        CaptionOf(PlaceButton(scene, card, MenuRow("SoundButton", "settings.sound.on", 0, kSecondary),
                              [settings] { settings->ToggleSound(); }));
    settings->musicLabel =
        CaptionOf(PlaceButton(scene, card, MenuRow("MusicButton", "settings.music.on", 1, kSecondary),
                              [settings] { settings->ToggleMusic(); }));
    auto* vibration = Place(scene, card, kVibrationRow);
    vibration->AddComponent<Engine::Button>();  // the switch binds to it
    auto* vibrationSwitch = vibration->AddComponent<UI::VibrationButton>();
    vibrationSwitch->icon = Place(scene, vibration, kVibrationIcon)->GetComponent<Engine::Image>();
    vibrationSwitch->label = Place(scene, vibration, kVibrationLabel)->GetComponent<Engine::Text>();
    vibrationSwitch->openedImage = "Art/UI/VibrationOn.svg";
    vibrationSwitch->closedImage = "Art/UI/VibrationOff.svg";
    settings->languageLabel =
        CaptionOf(PlaceButton(scene, card, MenuRow("LanguageButton", "settings.language", 3, kSecondary),
                              [settings] { settings->NextLanguage(); }));
    PlaceButton(scene, card, MenuRow("ResetButton", "settings.reset", 4, kDanger),
                [settings] { settings->AskReset(); });
    PlaceButton(scene, card, MenuRow("SettingsBack", "settings.back", 5), [&stack] { stack.Pop(); });
    settings->resetQuestion = Place(scene, card, kResetQuestion);
    Place(scene, settings->resetQuestion, kResetQuestionText);
    PlaceButton(scene, settings->resetQuestion, kResetYes, [settings] { settings->ConfirmReset(); });
    PlaceButton(scene, settings->resetQuestion, kResetNo, [settings] { settings->CancelReset(); });
    settings->resetQuestion->SetActive(false);
    return panel.root;
}

}  // namespace Orvane::Maplewick::Levels
