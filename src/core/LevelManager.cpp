#include "core/LevelManager.h"

#include <algorithm>

#include "core/GameStateManagerBase.h"
#include "core/ServiceProvider.h"
#include "platform/PreferenceStore.h"
#include "platform/Runtime.h"
#include "platform/TweenManager.h"

namespace Orvane::Maplewick {

using Orvane::Core::StateModule::Core::GameStateManagerBase;

int LevelManager::StoredLevel() {
    return std::clamp(Engine::PreferenceStore::GetInt("currentLevel", 1), 1, kMaxLevel);
}

void LevelManager::Awake() {
    _currentLevel = StoredLevel();
    CoreFramework::ServiceProvider::Initialize();
}

void LevelManager::Leave() {
    if (auto* state = GameStateManagerBase::CurrentState()) GameStateManagerBase::EndState(state);
    Engine::TweenManager::Instance().KillAll(false);
}

void LevelManager::OpenNextLevel() {
    Leave();
    OpenLevel(CurrentLevel() + 1);
}

void LevelManager::RestartLevel() {
    Restarting();
    Leave();
    OpenLevel(CurrentLevel());
}

void LevelManager::OnLevelSuccess() {
    Engine::PreferenceStore::SetInt("currentLevel", std::min(CurrentLevel(), kMaxLevel - 1) + 1);
}

std::string LevelManager::SceneNameFor(int levelNum) const {
    const LevelData* entry = levelsInfo ? levelsInfo->EntryFor(levelNum) : nullptr;
    return entry ? scenePrefix + std::to_string(entry->sceneNum) : std::string();
}

void LevelManager::OpenLevel(int levelNum) {
    std::string name = SceneNameFor(levelNum);
    if (!name.empty() && Engine::Runtime::CanBeLoaded(name)) Engine::Runtime::LoadScene(name);
}

}  // namespace Orvane::Maplewick
