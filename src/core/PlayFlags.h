#pragma once
// What the rest of the game may do now (steer, tap fruit) and what kind of level runs
// (tutorial, bonus), plus the two stored properties every part reads the same way. The game
// manager's states write the flags; everyone else only reads them.
#include "core/StaticRegistry.h"

namespace CoreFramework {

class PlayFlags {
public:
    static inline bool isMovementFree = false;
    static inline bool isMiniGamePlayable = false;
    static inline bool isLevelFinished = false;
    static inline bool isTutorial = false;
    static inline bool isBonusLevel = false;

    /// Whether the win state lets the tree collapse; a bonus level clears it.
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

private:
    static inline bool _willCollapse = true;
    static inline const bool _registered =
        StaticRegistry::Register("PlayFlags", StaticScope::Process, &PlayFlags::ResetFlags);
};

}  // namespace CoreFramework
