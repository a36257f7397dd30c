/*
 * Builds the settings panel row by row and ties the rows to one UI::SettingsPanel component on the
 * panel's root. Build collects the captions and the reset question in a parts struct while it
 * places the widgets, then hands them over in a single Configure call once all are filled in. Taps
 * go straight to that component, except for vibration, which has a component of its own, and back,
 * which pops the screen stack.
 */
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
    // Added before the rows, since their callbacks capture this pointer by value.
    UI::SettingsPanel* settings = _panel = panel.root->AddComponent<UI::SettingsPanel>();
    UI::SettingsPanel::Settings parts;
    parts.levels = _levels;
    parts.soundLabel = CaptionOf(PlaceButton(scene, card, MenuRow("SoundButton", "settings.sound.on", 0, kSecondary),
                                             [settings] { settings->ToggleSound(); }));
    parts.musicLabel = CaptionOf(PlaceButton(scene, card, MenuRow("MusicButton", "settings.music.on", 1, kSecondary),
                                             [settings] { settings->ToggleMusic(); }));
    auto* vibration = Place(scene, card, kVibrationRow);
    vibration->AddComponent<Engine::Button>();  // the switch binds to it
    auto* vibrationSwitch = vibration->AddComponent<UI::VibrationButton>();
    UI::VibrationButton::Settings looks;
    looks.icon = Place(scene, vibration, kVibrationIcon)->GetComponent<Engine::Image>();
    looks.label = Place(scene, vibration, kVibrationLabel)->GetComponent<Engine::Text>();
    looks.openedImage = "Art/UI/VibrationOn.svg";
    looks.closedImage = "Art/UI/VibrationOff.svg";
    vibrationSwitch->Configure(looks);
    parts.languageLabel =
        CaptionOf(PlaceButton(scene, card, MenuRow("LanguageButton", "settings.language", 3, kSecondary),
                              [settings] { settings->NextLanguage(); }));
    PlaceButton(scene, card, MenuRow("ResetButton", "settings.reset", 4, kDanger),
                [settings] { settings->AskReset(); });
    // The callback keeps a reference to the stack, so the stack must outlive this button.
    PlaceButton(scene, card, MenuRow("SettingsBack", "settings.back", 5), [&stack] { stack.Pop(); });
    // The text and both answers are placed under this object, so switching it on or off shows or
    // hides the whole question at once.
    parts.resetQuestion = Place(scene, card, kResetQuestion);
    Place(scene, parts.resetQuestion, kResetQuestionText);
    PlaceButton(scene, parts.resetQuestion, kResetYes, [settings] { settings->ConfirmReset(); });
    PlaceButton(scene, parts.resetQuestion, kResetNo, [settings] { settings->CancelReset(); });
    parts.resetQuestion->SetActive(false);
    settings->Configure(parts);
    return panel.root;
}

}  // namespace Orvane::Maplewick::Levels
