/*
 * Keeps the button's picture in step with the game manager's haptics flag, which holds the real
 * state.
 */
#include "ui/VibrationButton.h"

#include "game/GameManager.h"
#include "platform/GameObject.h"

namespace Orvane::Maplewick::UI {

using GameManagement::GameManager;

void VibrationButton::Start() {
    _myImage = GetGameObject().GetComponent<Engine::Image>();
    if (_myImage) _myImage->SetSprite(GameManager::IsHapticOpen() ? openedImage : closedImage);
}

void VibrationButton::DoAction() {
    if (!_myImage) _myImage = GetGameObject().GetComponent<Engine::Image>();
    // The flag is still the old one here, so the choice is the reverse of the one in Start.
    if (_myImage) _myImage->SetSprite(GameManager::IsHapticOpen() ? closedImage : openedImage);
    GameManager::SetIsHapticOpen(!GameManager::IsHapticOpen());
}

}  // namespace Orvane::Maplewick::UI
