#include "game/GameManager.h"

#include "game/GameStartState.h"
#include "platform/PreferenceStore.h"

namespace Orvane::Maplewick::GameManagement {

bool GameManager::IsHapticOpen() {
    return Engine::PreferenceStore::GetInt("HapticOpen", 1) != 0;
}
void GameManager::SetIsHapticOpen(bool open) {
    Engine::PreferenceStore::SetInt("HapticOpen", open ? 1 : 0);
}
int GameManager::WithoutBonusLevelIndex() {
    return Engine::PreferenceStore::GetInt("WithoutBonusLevelIndex", 0);
}
void GameManager::SetWithoutBonusLevelIndex(int value) {
    Engine::PreferenceStore::SetInt("WithoutBonusLevelIndex", value);
}
void GameManager::CountWithoutBonusLevel() {
    Engine::PreferenceStore::AddInt("WithoutBonusLevelIndex", 1);
}

void GameManager::ResetFlags() {
    isMovementFree = false;
    isMiniGamePlayable = false;
    isLevelFinished = false;
    isTutorial = false;
    isBonusLevel = false;
    _willCollapse = true;
}

std::unique_ptr<Orvane::Core::StateModule::Core::GameStateBase> GameManager::GetStartState() {
    return std::make_unique<GameStartState>();
}

}  // namespace Orvane::Maplewick::GameManagement
