#pragma once
// A hash of what decides a level in play: the path of every root (its segments' positions and
// the tip's), the water drunk, the coins and the game state the level is in. Two runs that
// agree on it agree on everything a player can win or lose.
#include <cstdint>

#include "replay/ReplayFile.h"

namespace Orvane::Maplewick::Replay {

class StateHash {
public:
    /// The hash of the active scene; a scene without a level hashes to the empty state.
    static std::uint64_t OfActiveLevel();
    /// Won or lost once the level is in its win or lose state; unfinished before.
    static ReplayOutcome OutcomeNow();
    /// The wallet's coins (0 without a level).
    static int CoinsNow();
    /// The level's own clock: how long its last attempt took (0 before it ended).
    static float SecondsNow();
};

}  // namespace Orvane::Maplewick::Replay
