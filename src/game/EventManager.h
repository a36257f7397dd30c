#pragma once
// Sends the level start, fail and completion events to analytics, with the time the level was
// reached and how long the last attempt took.
#include "core/SingletonMono.h"

namespace Orvane::Maplewick::GameManagement {

class EventManager : public CoreFramework::SingletonMono<EventManager> {
public:
    /// Game time at which the last level started.
    float GameplayTime = 0;
    /// Duration of the last completed level (its last attempt only).
    float LevelDuration = 0;

    void SendLevelStartEvent(int level);
    void SendLevelFailEvent(int level);
    void SendLevelCompleteEvent(int level);
    /// A hint was taken on the level; `hints` is how many it has taken all told.
    void SendLevelHintEvent(int level, int hints);
    /// The level was won after a hint; `hints` is how many it has taken all told.
    void SendLevelHintedWinEvent(int level, int hints);

protected:
    void InstanceInit() override;
};

}  // namespace Orvane::Maplewick::GameManagement
