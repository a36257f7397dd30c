#include "ui/VibrationButton.h"

#include "core/Texts.h"
#include "game/GameManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"

namespace Orvane::Maplewick::UI {

using GameManagement::GameManager;

void VibrationButton::Start() {
    _myImage = icon ? icon : GetButton()->GetGameObject().GetComponent<Engine::Image>();
    ShowState(GameManager::IsHapticOpen());
}

void VibrationButton::DoAction() {
    ShowState(!GameManager::IsHapticOpen());
    GameManager::SetIsHapticOpen(!GameManager::IsHapticOpen());
}

void VibrationButton::ShowState(bool hapticOpen) {
    if (_myImage) _myImage->SetSprite(hapticOpen ? openedImage : closedImage);
    if (label) CoreFramework::Texts::Set(*label, hapticOpen ? "settings.vibration.on" : "settings.vibration.off");
}

}  // namespace Orvane::Maplewick::UI
