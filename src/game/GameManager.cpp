#include "game/GameManager.h"

#include "game/GameFlow.h"
#include "game/GameStartState.h"

namespace Orvane::Maplewick::GameManagement {

namespace {
// Whatever links the game manager has the game's flow for the pieces below it.
GameFlow gameFlow;
const bool flowInstalled = (CoreFramework::LevelFlow::Install(&gameFlow), true);
}  // namespace

std::unique_ptr<Orvane::Core::StateModule::Core::GameStateBase> GameManager::GetStartState() {
    (void)flowInstalled;
    return std::make_unique<GameStartState>();
}

}  // namespace Orvane::Maplewick::GameManagement
