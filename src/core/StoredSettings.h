#pragma once
// The two stored properties every part reads the same way, kept in the preference store.
namespace CoreFramework {

class StoredSettings {
public:
    /// The player's vibration switch, stored as "HapticOpen" (missing: on).
    static bool IsHapticOpen();
    static void SetIsHapticOpen(bool open);
    /// Won levels that were not bonus levels, stored as "WithoutBonusLevelIndex".
    static int WithoutBonusLevelIndex();
    static void SetWithoutBonusLevelIndex(int value);
    /// One more won normal level (saturating at the stored key's range).
    static void CountWithoutBonusLevel();
};

}  // namespace CoreFramework
