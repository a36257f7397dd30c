#pragma once
// A state of one level's state machine: it works on that level's services and flags.
#include "core/GameStateBase.h"
#include "core/LevelContext.h"

namespace Orvane::Maplewick {

class LevelState : public Orvane::Core::StateModule::Core::GameStateBase {
public:
    explicit LevelState(CoreFramework::LevelContext& level) : _level(level) {}
    CoreFramework::LevelContext& Level() const { return _level; }

protected:
    CoreFramework::LevelContext& _level;
};

}  // namespace Orvane::Maplewick
