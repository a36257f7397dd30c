#include "game/DiggingState.h"

#include "core/PlayFlags.h"

namespace Orvane::Maplewick::GameManagement {

void DiggingState::OnEnter() {
    CoreFramework::PlayFlags::isMovementFree = true;
}

}  // namespace Orvane::Maplewick::GameManagement
