#include "ui/VibrationButton.h"

#include "core/Texts.h"
#include "core/PlayFlags.h"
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
    ShowState(CoreFramework::PlayFlags::IsHapticOpen());
}

void VibrationButton::DoAction() {
    if (!Engine::Haptics::Backend().Available()) return;
    ShowState(!CoreFramework::PlayFlags::IsHapticOpen());
    CoreFramework::PlayFlags::SetIsHapticOpen(!CoreFramework::PlayFlags::IsHapticOpen());
}

void VibrationButton::ShowState(bool hapticOpen) {
    if (_myImage) _myImage->SetSprite(hapticOpen ? openedImage : closedImage);
    if (label) CoreFramework::Texts::Set(*label, hapticOpen ? "settings.vibration.on" : "settings.vibration.off");
}

}  // namespace Orvane::Maplewick::UI
