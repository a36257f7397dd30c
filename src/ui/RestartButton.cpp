#include "ui/RestartButton.h"

#include "core/LevelManager.h"
#include "roots/Pooler.h"

void RestartButton::SendRestartEvent() {
    // Pooled copies out in the level would be destroyed with it; the pooler keeps them.
    Pooler::HandBackAll();
    _levelManager = &*_level.levels;
    _levelManager->RestartLevel();
}
