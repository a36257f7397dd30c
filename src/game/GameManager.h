#pragma once
// The level's state manager: it starts the level in GameStartState and answers, as the level's
// game flow, what the pieces below the game ask of it. The flags that tell the rest of the
// level what is allowed now live in its LevelContext.
#include "core/GameStateManagerBase.h"
#include "core/LevelContext.h"
#include "game/GameFlow.h"

namespace Orvane::Maplewick::GameManagement {

class GameManager : public Orvane::Core::StateModule::Core::GameStateManagerBase {
public:
    /// Installs itself as the level's game flow.
    explicit GameManager(CoreFramework::LevelContext& level);
    /// A game manager removed from its level takes its flow out of the context. (A scene's
    /// objects are freed together after every OnDestroy, so this is the last safe moment.)
    void OnDestroy() override;

protected:
    std::unique_ptr<Orvane::Core::StateModule::Core::GameStateBase> GetStartState() override;

private:
    CoreFramework::LevelContext& _level;
    GameFlow _flow;
};

}  // namespace Orvane::Maplewick::GameManagement
