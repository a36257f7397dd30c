/*
 * Entering this state sets the shared flag that allows steering the root.
 */
#include "game/DiggingState.h"

#include "game/GameManager.h"

namespace Orvane::Maplewick::GameManagement {

void DiggingState::OnEnter() {
    GameManager::isMovementFree = true;
}

}  // namespace Orvane::Maplewick::GameManagement
