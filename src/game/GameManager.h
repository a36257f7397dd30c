#pragma once
// The level's state manager and the process-wide flags that tell the rest of the game what is
// allowed now (steering, the mini game) and what kind of level runs (tutorial, bonus).
#include "core/GameStateManagerBase.h"
#include "core/StaticRegistry.h"

namespace Orvane::Maplewick::GameManagement {

class GameManager : public Orvane::Core::StateModule::Core::GameStateManagerBase {
public:
    static inline bool isMovementFree = false;
    static inline bool isMiniGamePlayable = false;
    static inline bool isLevelFinished = false;
    static inline bool isTutorial = false;
    static inline bool isBonusLevel = false;

    static bool WillCollapse() { return _willCollapse; }
    static void SetWillCollapse(bool v) { _willCollapse = v; }

    /// The player's vibration switch, stored as "HapticOpen" (missing: on).
    static bool IsHapticOpen();
    static void SetIsHapticOpen(bool open);
    /// Won levels that were not bonus levels, stored as "WithoutBonusLevelIndex".
    static int WithoutBonusLevelIndex();
    static void SetWithoutBonusLevelIndex(int value);
    /// One more won normal level (saturating at the stored key's range).
    static void CountWithoutBonusLevel();

    /// Puts every flag back to its first-use default (tests start from nothing).
    static void ResetFlags();

protected:
    std::unique_ptr<Orvane::Core::StateModule::Core::GameStateBase> GetStartState() override;

private:
    static inline bool _willCollapse = true;
    static inline const bool _registered = CoreFramework::StaticRegistry::Register(
        "GameManager flags", CoreFramework::StaticScope::Process, &GameManager::ResetFlags);
};

}  // namespace Orvane::Maplewick::GameManagement
