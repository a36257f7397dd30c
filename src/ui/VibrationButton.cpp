#include "ui/VibrationButton.h"

#include "core/PlayFlags.h"
#include "platform/Button.h"
#include "platform/GameObject.h"

namespace Orvane::Maplewick::UI {

void VibrationButton::Start() {
    _myImage = GetButton()->GetGameObject().GetComponent<Engine::Image>();
    if (_myImage) _myImage->SetSprite(CoreFramework::PlayFlags::IsHapticOpen() ? openedImage : closedImage);
}

void VibrationButton::DoAction() {
    if (_myImage) _myImage->SetSprite(CoreFramework::PlayFlags::IsHapticOpen() ? closedImage : openedImage);
    CoreFramework::PlayFlags::SetIsHapticOpen(!CoreFramework::PlayFlags::IsHapticOpen());
}

}  // namespace Orvane::Maplewick::UI
