#pragma once
// The level's state manager: it starts the level in GameStartState. The flags that tell the
// rest of the game what is allowed now live in core/PlayFlags.h.
#include "core/GameStateManagerBase.h"

namespace Orvane::Maplewick::GameManagement {

class GameManager : public Orvane::Core::StateModule::Core::GameStateManagerBase {
protected:
    std::unique_ptr<Orvane::Core::StateModule::Core::GameStateBase> GetStartState() override;
};

}  // namespace Orvane::Maplewick::GameManagement
