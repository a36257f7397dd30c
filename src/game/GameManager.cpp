/*
 * Publishes its own flow in the level context when constructed and withdraws it in OnDestroy.
 */
#include "game/GameManager.h"

#include "game/GameStartState.h"

namespace Orvane::Maplewick::GameManagement {

GameManager::GameManager(CoreFramework::LevelContext& level) : _level(level), _flow(level) {
    _level.flow = &_flow;
}

void GameManager::OnDestroy() {
    // Another manager may have installed its flow since, and that one must stay.
    if (_level.flow == &_flow) _level.flow = nullptr;
}

std::unique_ptr<Orvane::Core::StateModule::Core::GameStateBase> GameManager::GetStartState() {
    return std::make_unique<GameStartState>(_level);
}

}  // namespace Orvane::Maplewick::GameManagement
