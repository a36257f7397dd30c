#include "ui/VibrationButton.h"

#include "game/GameManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Haptics.h"

namespace Orvane::Maplewick::UI {

using GameManagement::GameManager;

void VibrationButton::Start() {
    _myImage = GetButton()->GetGameObject().GetComponent<Engine::Image>();
    if (!Engine::Haptics::Backend().Available()) {
        if (_myImage) _myImage->SetSprite(closedImage);
        if (label) label->SetText(kUnavailableText);
        GetButton()->SetInteractable(false);
        return;
    }
    if (_myImage) _myImage->SetSprite(GameManager::IsHapticOpen() ? openedImage : closedImage);
}

void VibrationButton::DoAction() {
    if (!Engine::Haptics::Backend().Available()) return;
    if (_myImage) _myImage->SetSprite(GameManager::IsHapticOpen() ? closedImage : openedImage);
    GameManager::SetIsHapticOpen(!GameManager::IsHapticOpen());
}

}  // namespace Orvane::Maplewick::UI
