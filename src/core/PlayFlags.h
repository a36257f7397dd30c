#pragma once
// What the rest of the level may do now (steer, tap fruit) and what kind of level runs
// (tutorial, bonus). One set per level, in its LevelContext: the game manager's states write
// the flags; everyone else only reads them. A new level starts from these defaults.

namespace CoreFramework {

struct PlayFlags {
    bool isMovementFree = false;
    bool isMiniGamePlayable = false;
    bool isLevelFinished = false;
    bool isTutorial = false;
    bool isBonusLevel = false;
    /// Whether the win state lets the tree collapse; a bonus level clears it.
    bool willCollapse = true;
};

}  // namespace CoreFramework
