/*
 * Checks the random source and the generator that turns a seed, a difficulty and a bonus flag into
 * level text. Make fills in the request; the tests then compare texts byte for byte, or load a
 * text again with LevelLoader and hand the result to LevelChecker. The measures that come with a
 * generated level show whether higher difficulties really give longer routes and more hazards. The
 * seeds are fixed, so a failing case can be run again as it was.
 */
#include "levels/LevelGenerator.h"

#include "levels/LevelChecker.h"
#include "levels/LevelLoader.h"
#include "levels/LevelRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

using namespace Orvane::Maplewick::Levels;

namespace {

GeneratedLevel Make(std::uint64_t seed, int difficulty, bool bonus = false) {
    GeneratorRequest r;
    r.seed = seed;
    r.difficulty = difficulty;
    r.bonus = bonus;
    return LevelGenerator::Generate(r);
}

}  // namespace

// The reference splitmix64 sequence for seed 0: a different mixer would give other levels than
// the browser build, which draws from the same code.
TEST(LevelRandomTest, FollowsSplitmix64AndStaysInRange) {
    LevelRandom r(0);
    EXPECT_EQ(r.Next(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(r.Next(), 0x6E789E6AA1B965F4ull);
    LevelRandom ranges(42);
    bool sawLo = false, sawHi = false;
    for (int i = 0; i < 2000; ++i) {
        // Both ends are inclusive. 2000 draws over seven values are plenty to reach -3 and 3, and
        // the fixed seed 42 gives the same draws on each run.
        const int v = ranges.Range(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 3);
        sawLo |= v == -3;
        sawHi |= v == 3;
    }
    EXPECT_TRUE(sawLo && sawHi);
    EXPECT_EQ(ranges.Range(5, 5), 5);
    // Bounds in the wrong order give the first one back.
    EXPECT_EQ(ranges.Range(5, 1), 5);
}

TEST(LevelGeneratorTest, TheSameRequestGivesTheSameBytes) {
    for (const int difficulty : {0, 55, 100}) {
        const GeneratedLevel a = Make(20270102, difficulty);
        const GeneratedLevel b = Make(20270102, difficulty);
        ASSERT_TRUE(a.ok) << a.failure;
        EXPECT_EQ(a.text, b.text) << difficulty;
        EXPECT_NE(a.text, Make(20270103, difficulty).text) << "another seed, another level";
    }
    // One step of difficulty, or the bonus flag alone, has to change the text, so neither input
    // may get lost on the way into the level.
    EXPECT_NE(Make(7, 40).text, Make(7, 41).text);
    EXPECT_NE(Make(7, 40).text, Make(7, 40, true).text);
}

// Every generated level is a file the game's own loader and checker accept as they stand, and
// the route planner wins; the harder targets dig deeper, ask for more of the pools and pass more
// hazards on the way.
TEST(LevelGeneratorTest, LevelsOverTheRangePassTheCheckerAndGetHarder) {
    struct Row {
        int difficulty;
        bool bonus;
    };
    // The order matters: a normal row is compared with the one before it, so the difficulties must
    // rise. The bonus rows take no part in that.
    const Row rows[] = {{0, false}, {20, false}, {45, false}, {70, false}, {100, false}, {0, true}, {100, true}};
    double lastLength = 0;
    int lastNeeded = 0;
    for (const Row& row : rows) {
        double length = 0;
        int needed = 0, near = 0;
        constexpr int kSeeds = 4;
        for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
            const GeneratedLevel g = Make(seed * 7919, row.difficulty, row.bonus);
            ASSERT_TRUE(g.ok) << row.difficulty << " seed " << seed << ": " << g.failure;
            const auto loaded = LevelLoader::FromText(g.text, "generated.json");
            ASSERT_TRUE(loaded.Ok()) << loaded.problems.front().ToString() << "\n" << g.text;
            const auto problems = LevelChecker::CheckLoadedLevel(*loaded.level, "generated.json", {});
            EXPECT_TRUE(problems.empty()) << problems.front().ToString();
            EXPECT_TRUE(g.measures.routeFound);
            EXPECT_LE(g.candidates, LevelGenerator::MaxCandidates);
            EXPECT_EQ(loaded.level->flags.bonusLevel, row.bonus);
            EXPECT_EQ(loaded.level->coins.empty(), !row.bonus);
            if (row.bonus) {
                EXPECT_TRUE(loaded.level->rocks.empty() && loaded.level->plantTraps.empty());
                continue;
            }
            EXPECT_FALSE(g.measures.straightDrag) << "a normal level asks for some steering";
            EXPECT_GE(g.measures.narrowestClearance, LevelDifficulty::FingerClearance);
            length += g.measures.routeLength;
            needed += g.measures.poolsNeeded;
            near += g.measures.hazardsNear;
        }
        // The sums of a bonus row are still 0, because the seed loop continues before adding to
        // them; comparing them would fail at once.
        if (row.bonus) continue;
        EXPECT_GT(length, lastLength) << row.difficulty;
        EXPECT_GE(needed, lastNeeded) << row.difficulty;
        if (row.difficulty == 0) {
            EXPECT_LE(near, kSeeds) << "a gentle level has hardly a hazard beside the way";
        }
        if (row.difficulty == 100) {
            // Summed over the four seeds this is at least 32 hazards, 8 a level on average,
            // against at most 4 in all at difficulty 0.
            EXPECT_GE(near, 8 * kSeeds);
        }
        lastLength = length;
        lastNeeded = needed;
    }
}

TEST(LevelGeneratorTest, DifficultyOutsideTheRangeIsHeldAtItsEnds) {
    EXPECT_EQ(Make(3, -20).text, Make(3, LevelGenerator::MinDifficulty).text);
    EXPECT_EQ(Make(3, 400).text, Make(3, LevelGenerator::MaxDifficulty).text);
}
