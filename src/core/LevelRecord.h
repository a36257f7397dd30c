#pragma once
// What the game keeps about each level number in the preference store, beside the run's
// "currentLevel": the attempts failed since the level was last won (two or more and the fail
// card offers the way), the hints it took, and whether its wins needed one (the level map marks
// those). Stored values come from a file anyone can edit, so every read is brought back into
// range and a value out of range is warned about once.
#include <string>

#include "core/StaticRegistry.h"

namespace Orvane::Maplewick {

class LevelRecord {
public:
    /// How a level was won: not yet (or before hints were kept), only ever after a hint, or at
    /// least once without one.
    enum class Win { None = 0, WithHint = 1, Alone = 2 };
    /// The largest count kept; a stored count above it reads as this.
    static constexpr int kMaxCount = 9999;
    /// Failed attempts after which the fail card offers the way.
    static constexpr int kFailuresBeforeHint = 2;

    /// Failed attempts since the level was last won.
    static int Failures(int level);
    /// Hints taken on the level, all told.
    static int Hints(int level);
    /// Whether a hint was taken since the level was last won.
    static bool Helped(int level);
    static Win WinOf(int level);
    static bool WonWithHint(int level) { return WinOf(level) == Win::WithHint; }
    /// The fail card of this attempt offers the way.
    static bool OffersHint(int level) { return Failures(level) >= kFailuresBeforeHint; }

    /// An attempt at the level was lost; returns the failures since its last win.
    static int CountFailure(int level);
    /// A hint was taken; returns the level's hints all told.
    static int CountHint(int level);
    /// The level was won: a win after a hint is marked so unless the level was once won without
    /// one; the failures and the hint since the last win start over. Returns how this win was won.
    static Win RecordWin(int level);

    /// The preference key of one field of a level's record ("Level12Hints").
    static std::string Key(int level, const char* field);

private:
    static int ReadCount(int level, const char* field, int max);
    static void Write(int level, const char* field, int value);
    static bool Valid(int level);
};

}  // namespace Orvane::Maplewick
