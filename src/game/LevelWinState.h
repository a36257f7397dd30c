#pragma once
// The level was won: records the win, advances flowers and seeds, reports the completion and
// opens the win screen after `_uiDelay`. Stays current until the next level or a restart.
#include "game/LevelEndState.h"

namespace Orvane::Maplewick {

class LevelWinState : public LevelEndState {
public:
    LevelWinState(CoreFramework::LevelContext& level, float cameraDelay, float uiDelay)
        : LevelEndState(level, cameraDelay, uiDelay) {}

    void OnEnter() override;
    void OnExit() override;
    void HandleUI();
};

}  // namespace Orvane::Maplewick
