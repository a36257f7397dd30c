#pragma once
// Sends the level start, fail and completion events with their timing.
#include "core/SingletonMono.h"

namespace Orvane::Maplewick::GameManagement {

class EventManager : public CoreFramework::SingletonMono<EventManager> {
public:
    float GameplayTime = 0;
    float LevelDuration = 0;

    void SendLevelStartEvent(int level);
    void SendLevelFailEvent(int level);
    void SendLevelCompleteEvent(int level);

protected:
    void InstanceInit() override;
};

}  // namespace Orvane::Maplewick::GameManagement
