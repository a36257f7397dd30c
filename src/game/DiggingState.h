#pragma once
// The player steers the root.
#include "game/LevelState.h"

namespace Orvane::Maplewick::GameManagement {

class DiggingState : public LevelState {
public:
    using LevelState::LevelState;
    void OnEnter() override;
    void OnExit() override {}
};

}  // namespace Orvane::Maplewick::GameManagement
