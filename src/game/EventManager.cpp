#include "game/EventManager.h"

#include "platform/GameTime.h"

namespace Orvane::Maplewick::GameManagement {

void EventManager::InstanceInit() { Engine::GameTime::SetTargetFrameRate(-1); }

void EventManager::SendLevelStartEvent(int /*level*/) { GameplayTime = static_cast<float>(Engine::GameTime::Time()); }

void EventManager::SendLevelFailEvent(int /*level*/) {}

void EventManager::SendLevelCompleteEvent(int /*level*/) {
    LevelDuration = static_cast<float>(Engine::GameTime::Time()) - GameplayTime;
}

}  // namespace Orvane::Maplewick::GameManagement
