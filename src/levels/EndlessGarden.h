#pragma once

// The levels that follow the last chapter: generated one after another, the difficulty rising
// slowly from where the last chapter ends, with breathers (a short level after each hard one,
// a bonus level every twelfth). Garden level k's seed is drawn once and kept in the
// preferences ("EndlessSeed<k>"), so that replaying it from the map gives the same level. The
// daily level has the UTC date as its seed: the same for every player on that day.

#include "levels/LevelGenerator.h"

#include <cstdint>
#include <string>

namespace Orvane::Maplewick::Levels {

struct CalendarDay {
    int year = 2027, month = 1, day = 1;
    // yyyymmdd, e.g. 20270102.
    std::uint32_t Number() const {
        return static_cast<std::uint32_t>(year) * 10000u + static_cast<std::uint32_t>(month) * 100u +
               static_cast<std::uint32_t>(day);
    }
};

class EndlessGarden {
public:
    // Where the last chapter's late levels sit on the generator's scale (its finale is harder).
    static constexpr int StartDifficulty = 88;
    // The garden's levels rise by one step of difficulty every this many levels.
    static constexpr int LevelsPerStep = 4;
    static constexpr int BonusEvery = 12;
    static constexpr int DailyDifficulty = 60;
    static constexpr int MaxIndex = 9000;  // keeps "EndlessSeed<k>" and level numbers in range

    // Garden level k (from 1): its difficulty, and whether it is a breather or a bonus level.
    static int DifficultyOf(int index);
    static bool IsBonus(int index) { return index > 0 && index % BonusEvery == 0; }
    static bool IsBreather(int index);
    static GeneratorRequest RequestFor(int index, std::uint32_t seed);

    // The seed kept for garden level k, drawn (from the game's random source) and stored the
    // first time. A stored value that is not a seed (outside 1 to 2147483647) is replaced, with
    // a warning naming the key.
    static std::uint32_t SeedFor(int index);
    static std::string SeedKey(int index) { return "EndlessSeed" + std::to_string(index); }
    static std::string SceneName(int index) { return "Endless" + std::to_string(index); }
    // The garden index a scene name plays (0: not a garden scene).
    static int IndexOfScene(const std::string& sceneName);

    static GeneratorRequest DailyRequest(const CalendarDay& day);
    static CalendarDay Today();  // by the UTC clock
    static constexpr const char* DailyScene = "Daily";
};

}  // namespace Orvane::Maplewick::Levels
