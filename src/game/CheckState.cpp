/*
 * Polls two game flags on every update and switches the effect only when its remembered state has
 * to change.
 */
#include "game/CheckState.h"

#include "game/GameManager.h"
#include "platform/GameObject.h"

namespace Orvane::Maplewick {

using GameManagement::GameManager;

void CheckState::Update() {
    if (GameManager::isMovementFree && !_isParticleOn) {
        if (VFX) VFX->SetActive(true);
        // Set even without an effect object, so IsParticleOn still follows the flags.
        _isParticleOn = true;
    }
    if (GameManager::isMiniGamePlayable && _isParticleOn) {
        if (VFX) VFX->SetActive(false);
        _isParticleOn = false;
    }
}

}  // namespace Orvane::Maplewick
