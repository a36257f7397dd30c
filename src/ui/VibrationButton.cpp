/*
 * Shows and flips the stored haptics switch. Start picks the image to draw on and either locks the
 * button or shows the stored state, and each tap then redraws and stores the opposite.
 */
#include "ui/VibrationButton.h"
#include "core/StoredSettings.h"

#include "core/Texts.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Haptics.h"

namespace Orvane::Maplewick::UI {

void VibrationButton::Start() {
    _myImage = icon ? icon : GetButton()->GetGameObject().GetComponent<Engine::Image>();
    if (!Engine::Haptics::Backend().Available()) {
        if (_myImage) _myImage->SetSprite(closedImage);
        if (label) CoreFramework::Texts::Set(*label, "settings.vibration.unavailable");
        GetButton()->SetInteractable(false);
        return;
    }
    ShowState(CoreFramework::StoredSettings::IsHapticOpen());
}

void VibrationButton::DoAction() {
    if (!Engine::Haptics::Backend().Available()) return;
    // Both lines negate the stored value, so the picture must be drawn before the store changes;
    // after it, the old state would be shown.
    ShowState(!CoreFramework::StoredSettings::IsHapticOpen());
    CoreFramework::StoredSettings::SetIsHapticOpen(!CoreFramework::StoredSettings::IsHapticOpen());
}

void VibrationButton::ShowState(bool hapticOpen) {
    if (_myImage) _myImage->SetSprite(hapticOpen ? openedImage : closedImage);
    if (label) CoreFramework::Texts::Set(*label, hapticOpen ? "settings.vibration.on" : "settings.vibration.off");
}

}  // namespace Orvane::Maplewick::UI
