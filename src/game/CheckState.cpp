/*
 * Polls two level flags and toggles the effect object; _isParticleOn remembers the last switch
 * even when there is no effect to toggle.
 */
#include "game/CheckState.h"

#include "platform/GameObject.h"

namespace Orvane::Maplewick {

void CheckState::Update() {
    if (_level.flags.isMovementFree && !_isParticleOn) {
        if (VFX) VFX->SetActive(true);
        _isParticleOn = true;
    }
    if (_level.flags.isMiniGamePlayable && _isParticleOn) {
        if (VFX) VFX->SetActive(false);
        _isParticleOn = false;
    }
}

}  // namespace Orvane::Maplewick
