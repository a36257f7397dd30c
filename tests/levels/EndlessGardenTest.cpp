#include "levels/EndlessGarden.h"

#include "levels/LevelGenerator.h"
#include "platform/PreferenceStore.h"

#include "TestHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace Orvane::Maplewick::Levels;

namespace {

class EndlessGardenTest : public Testing::EngineTest {};

}  // namespace

TEST(EndlessGardenScheduleTest, RisesSlowlyWithBreathersAndABonusEveryDozen) {
    EXPECT_EQ(EndlessGarden::DifficultyOf(1), EndlessGarden::StartDifficulty);
    int hardest = 0;
    for (int k = 1; k <= 120; ++k) {
        const int d = EndlessGarden::DifficultyOf(k);
        ASSERT_GE(d, LevelGenerator::MinDifficulty);
        ASSERT_LE(d, LevelGenerator::MaxDifficulty);
        if (EndlessGarden::IsBreather(k)) {
            // A short level right after the hard one.
            EXPECT_LT(LevelGenerator::DepthFor(d, false),
                      LevelGenerator::DepthFor(EndlessGarden::DifficultyOf(k - 1), false) / 2)
                << k;
            EXPECT_GE(EndlessGarden::DifficultyOf(k - 1), EndlessGarden::DifficultyOf(k - 2)) << k;
        }
        EXPECT_EQ(EndlessGarden::IsBonus(k), k % 12 == 0) << k;
        EXPECT_EQ(EndlessGarden::RequestFor(k, 5).bonus, k % 12 == 0);
        if (!EndlessGarden::IsBreather(k) && !EndlessGarden::IsBonus(k)) {
            // Never more than a step above the last normal level of the same kind four back.
            if (k > 4) {
                EXPECT_LE(d - EndlessGarden::DifficultyOf(k - 4), 1) << k;
            }
            hardest = std::max(hardest, d);
        }
    }
    EXPECT_GT(EndlessGarden::DifficultyOf(117), EndlessGarden::DifficultyOf(1)) << "it does get harder";
    EXPECT_EQ(hardest, LevelGenerator::MaxDifficulty);
}

TEST(EndlessGardenScheduleTest, SceneNamesRoundTripAndOthersAreNotGardenScenes) {
    EXPECT_EQ(EndlessGarden::IndexOfScene(EndlessGarden::SceneName(7)), 7);
    for (const char* other :
         {"Scene7", "Endless", "Endless0", "Endless07", "Endless-3", "Endless3x", "Daily", "Endless99999999999"})
        EXPECT_EQ(EndlessGarden::IndexOfScene(other), 0) << other;
}

// A garden level's seed is drawn once and kept, so playing it again from the map builds the same
// level; a stored value that cannot be a seed (the file is outside input) is replaced.
TEST_F(EndlessGardenTest, SeedsAreKeptAndADamagedOneIsReplaced) {
    Engine::PreferenceStore::OpenInMemory();
    const std::uint32_t first = EndlessGarden::SeedFor(3);
    EXPECT_GE(first, 1u);
    EXPECT_EQ(Engine::PreferenceStore::GetInt(EndlessGarden::SeedKey(3)), static_cast<int>(first));
    EXPECT_EQ(EndlessGarden::SeedFor(3), first);
    const auto a = LevelGenerator::Generate(EndlessGarden::RequestFor(3, EndlessGarden::SeedFor(3)));
    const auto b = LevelGenerator::Generate(EndlessGarden::RequestFor(3, EndlessGarden::SeedFor(3)));
    ASSERT_TRUE(a.ok) << a.failure;
    EXPECT_EQ(a.text, b.text);
    EXPECT_FALSE(a.level.seed) << "garden levels offer no seed, as random levels hide it";

    for (const int damaged : {0, -5}) {
        Engine::PreferenceStore::SetInt(EndlessGarden::SeedKey(4), damaged);
        const std::uint32_t replaced = EndlessGarden::SeedFor(4);
        EXPECT_GE(replaced, 1u);
        EXPECT_EQ(Engine::PreferenceStore::GetInt(EndlessGarden::SeedKey(4)), static_cast<int>(replaced));
    }
}

TEST(EndlessGardenScheduleTest, TheDailyLevelIsTheSameFileForADayAndAnotherTheNextDay) {
    const CalendarDay day{2027, 1, 2};
    EXPECT_EQ(day.Number(), 20270102u);
    const auto a = LevelGenerator::Generate(EndlessGarden::DailyRequest(day));
    const auto b = LevelGenerator::Generate(EndlessGarden::DailyRequest(day));
    ASSERT_TRUE(a.ok) << a.failure;
    EXPECT_EQ(a.text, b.text);
    EXPECT_NE(a.text.find("\"name\": \"Daily Level 2027-01-02\""), std::string::npos);
    EXPECT_NE(a.text, LevelGenerator::Generate(EndlessGarden::DailyRequest({2027, 1, 3})).text);
    const CalendarDay today = EndlessGarden::Today();
    EXPECT_GE(today.year, 2024);
    EXPECT_TRUE(today.month >= 1 && today.month <= 12 && today.day >= 1 && today.day <= 31);
}

// The daily level of a fixed day, byte for byte as it was first generated: a change of the
// generator, its random numbers or its number formatting would give players on other machines
// (and the browser, which .ci/web compares with the same file) another level that day. A
// deliberate change of the generator rewrites the file (the failure says where the new one is).
TEST(EndlessGardenScheduleTest, TheDailyLevelOfAFixedDayIsTheKeptFile) {
    const std::filesystem::path golden =
        std::filesystem::path(MAPLEWICK_TESTS_DIR) / "levels" / "golden" / "Daily-20270102.json";
    std::ifstream in(golden, std::ios::binary);
    std::stringstream kept;
    kept << in.rdbuf();
    const auto made = LevelGenerator::Generate(EndlessGarden::DailyRequest({2027, 1, 2}));
    ASSERT_TRUE(made.ok) << made.failure;
    if (made.text != kept.str()) {
        const auto fresh = std::filesystem::temp_directory_path() / "Daily-20270102.json";
        std::ofstream(fresh, std::ios::binary) << made.text;
        FAIL() << golden << " differs from the level generated now; if the generator changed on purpose, copy " << fresh
               << " over it";
    }
}
