#include "core/LevelRecord.h"

#include <gtest/gtest.h>

#include "TestHarness.h"
#include "platform/PreferenceStore.h"

using namespace Orvane::Maplewick;
using Engine::PreferenceStore;

namespace {
class LevelRecordTest : public Testing::EngineTest {};
}  // namespace

// The hint is offered from the second failed attempt on, never at the first; a win starts the
// count over, so a replay needs two failures of its own.
TEST_F(LevelRecordTest, TwoFailuresSinceTheLastWinOfferTheWay) {
    EXPECT_FALSE(LevelRecord::OffersHint(3));
    EXPECT_EQ(LevelRecord::CountFailure(3), 1);
    EXPECT_FALSE(LevelRecord::OffersHint(3));
    EXPECT_EQ(LevelRecord::CountFailure(3), 2);
    EXPECT_TRUE(LevelRecord::OffersHint(3));
    EXPECT_EQ(LevelRecord::CountFailure(3), 3);
    EXPECT_TRUE(LevelRecord::OffersHint(3));
    EXPECT_FALSE(LevelRecord::OffersHint(4));  // each level keeps its own count

    EXPECT_EQ(LevelRecord::RecordWin(3), LevelRecord::Win::Alone);
    EXPECT_EQ(LevelRecord::Failures(3), 0);
    LevelRecord::CountFailure(3);
    EXPECT_FALSE(LevelRecord::OffersHint(3));
}

// A win after a hint is marked so; a later win without one earns the plain mark for good, and
// the hints stay counted whatever happens.
TEST_F(LevelRecordTest, WinsRememberWhetherTheyNeededAHint) {
    EXPECT_EQ(LevelRecord::WinOf(5), LevelRecord::Win::None);
    EXPECT_EQ(LevelRecord::CountHint(5), 1);
    EXPECT_TRUE(LevelRecord::Helped(5));
    EXPECT_EQ(LevelRecord::RecordWin(5), LevelRecord::Win::WithHint);
    EXPECT_TRUE(LevelRecord::WonWithHint(5));
    EXPECT_FALSE(LevelRecord::Helped(5));
    EXPECT_EQ(PreferenceStore::GetInt("Level5Hints", 0), 1);

    EXPECT_EQ(LevelRecord::RecordWin(5), LevelRecord::Win::Alone);  // a replay won alone
    EXPECT_EQ(LevelRecord::WinOf(5), LevelRecord::Win::Alone);
    EXPECT_EQ(LevelRecord::CountHint(5), 2);
    EXPECT_EQ(LevelRecord::RecordWin(5), LevelRecord::Win::WithHint);  // this win needed one...
    EXPECT_EQ(LevelRecord::WinOf(5), LevelRecord::Win::Alone);         // ...the level did not
    EXPECT_EQ(LevelRecord::Hints(5), 2);
}

// The preference file is outside input: a hand-edited or damaged value is read inside its range
// and warned about once, and a level number outside the game's range writes nothing.
TEST_F(LevelRecordTest, StoredValuesOutOfRangeAreReadInsideIt) {
    struct Case {
        const char* key;
        int stored;
        int (*read)();
        int expected;
    } cases[] = {
        {"Level2Fails", -7, [] { return LevelRecord::Failures(2); }, 0},
        {"Level2Fails", 2000000000, [] { return LevelRecord::Failures(2); }, LevelRecord::kMaxCount},
        {"Level2Hints", -1, [] { return LevelRecord::Hints(2); }, 0},
        {"Level2Hints", 123456, [] { return LevelRecord::Hints(2); }, LevelRecord::kMaxCount},
        {"Level2Won", 9, [] { return static_cast<int>(LevelRecord::WinOf(2)); }, 2},
        {"Level2Won", -3, [] { return static_cast<int>(LevelRecord::WinOf(2)); }, 0},
        {"Level2Helped", 5, [] { return static_cast<int>(LevelRecord::Helped(2)); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        CoreFramework::StaticRegistry::ResetAll();
        PreferenceStore::OpenInMemory();
        Engine::LogCapture capture;
        PreferenceStore::SetInt(c.key, c.stored);
        EXPECT_EQ(c.read(), c.expected);
        EXPECT_EQ(c.read(), c.expected);
        EXPECT_EQ(capture.Count(c.key, Engine::LogLevel::Warning), 1);
    }
    // A count at the top stays there rather than wrapping round.
    PreferenceStore::SetInt("Level2Fails", LevelRecord::kMaxCount);
    EXPECT_EQ(LevelRecord::CountFailure(2), LevelRecord::kMaxCount);

    for (int level : {0, -1, 10000}) {
        EXPECT_EQ(LevelRecord::CountFailure(level), 0);
        EXPECT_EQ(LevelRecord::CountHint(level), 0);
        EXPECT_EQ(LevelRecord::RecordWin(level), LevelRecord::Win::None);
        EXPECT_FALSE(PreferenceStore::HasKey(LevelRecord::Key(level, "Fails")));
    }
}
