#pragma once
// The player steers the root.
#include "core/GameStateBase.h"

namespace Orvane::Maplewick::GameManagement {

class DiggingState : public Orvane::Core::StateModule::Core::GameStateBase {
public:
    void OnEnter() override;
    void OnExit() override {}
};

}  // namespace Orvane::Maplewick::GameManagement
