/*
 * Entering this state sets the flag that frees movement, which CheckState polls.
 */
#include "game/DiggingState.h"

namespace Orvane::Maplewick::GameManagement {

void DiggingState::OnEnter() {
    _level.flags.isMovementFree = true;
}

}  // namespace Orvane::Maplewick::GameManagement
