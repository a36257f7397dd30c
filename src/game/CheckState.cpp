#include "game/CheckState.h"

#include "core/PlayFlags.h"
#include "platform/GameObject.h"

namespace Orvane::Maplewick {

void CheckState::Update() {
    if (CoreFramework::PlayFlags::isMovementFree && !_isParticleOn) {
        if (VFX) VFX->SetActive(true);
        _isParticleOn = true;
    }
    if (CoreFramework::PlayFlags::isMiniGamePlayable && _isParticleOn) {
        if (VFX) VFX->SetActive(false);
        _isParticleOn = false;
    }
}

}  // namespace Orvane::Maplewick
