/*
 * Turns level milestones into analytics events. The start event stores the game time and the
 * completion event subtracts it, so a duration needs an earlier SendLevelStartEvent for the same
 * attempt; a restart overwrites the stored time.
 */
#include "game/EventManager.h"

#include <string>

#include "game/AnalyticsLineWriter.h"
#include "platform/Analytics.h"
#include "platform/GameTime.h"

namespace Orvane::Maplewick::GameManagement {

namespace {
std::string LevelName(int level) {
    return "Level " + std::to_string(level);
}
}  // namespace

void EventManager::InstanceInit() {
    Engine::GameTime::SetTargetFrameRate(-1);
    AnalyticsLineWriter::Install();
}

void EventManager::SendLevelStartEvent(int level) {
    Engine::Analytics::ProgressionEvent(Engine::ProgressionStatus::Start, LevelName(level), 0);
    GameplayTime = static_cast<float>(Engine::GameTime::Time());
    Engine::Analytics::DesignEvent("Levels:Reached:" + std::to_string(level), GameplayTime);
}

void EventManager::SendLevelFailEvent(int level) {
    Engine::Analytics::ProgressionEvent(Engine::ProgressionStatus::Fail, LevelName(level), 0);
}

// The level goes into the event's name and the count into its value: 2 hints on level 7 send
// "Levels:Hint:7" with 2.
void EventManager::SendLevelHintEvent(int level, int hints) {
    Engine::Analytics::DesignEvent("Levels:Hint:" + std::to_string(level), static_cast<float>(hints));
}

void EventManager::SendLevelHintedWinEvent(int level, int hints) {
    Engine::Analytics::DesignEvent("Levels:WonWithHint:" + std::to_string(level), static_cast<float>(hints));
}

void EventManager::SendLevelCompleteEvent(int level) {
    Engine::Analytics::ProgressionEvent(Engine::ProgressionStatus::Complete, LevelName(level), 0);
    // A start at 12.5 s and a win at 53.7 s give 41.2 s. LevelWinState reads this field later for
    // its result line, so the event has to be sent before that.
    LevelDuration = static_cast<float>(Engine::GameTime::Time()) - GameplayTime;
    Engine::Analytics::DesignEvent("Levels:Duration:" + std::to_string(level), LevelDuration);
}

}  // namespace Orvane::Maplewick::GameManagement
