#include <gtest/gtest.h>

#include "GameHarness.h"
#include "core/FunctionDelayUtility.h"
#include "core/LevelManager.h"
#include "core/UIManager.h"
#include "game/DiggingState.h"
#include "game/GameStartState.h"

using namespace Engine;
using namespace Orvane::Maplewick;
using namespace Orvane::Maplewick::GameManagement;

namespace {
class GameFlowTest : public Testing::GameTest {
protected:
    template <class T>
    bool In() {
        return dynamic_cast<T*>(GameManager::CurrentState()) != nullptr;
    }
    LevelManager& Levels() { return *Testing::PlayedLevel().levels; }
};
}  // namespace

TEST_F(GameFlowTest, StartUpOnAFreshInstallWaitsForATap) {
    RegisterLevels({3, 5});
    Runtime::LoadSceneNow("Boot");
    StepSeconds(1.9);
    EXPECT_EQ(Runtime::ActiveScene().Name(), "Boot");
    StepSeconds(0.15);
    EXPECT_EQ(Runtime::ActiveScene().Name(), "Scene3");  // "Scene" + level 1's scene number
    Step();
    EXPECT_TRUE(In<GameStartState>());
    EXPECT_EQ(Levels().CurrentLevel(), 1);
    StepSeconds(1.0);
    EXPECT_TRUE(In<GameStartState>());  // no stored level: waits for a tap
    EXPECT_FALSE(Testing::PlayedLevel().flags.isMovementFree);
    TapNow({270, 400});
    Step();
    EXPECT_TRUE(In<DiggingState>());
    EXPECT_TRUE(Testing::PlayedLevel().flags.isMovementFree);
    EXPECT_EQ(Testing::PlayedLevel().ui->CurrentScreen(), ScreenCode::GamePlay);
}

TEST_F(GameFlowTest, AWinIsStoredAndTheNextLevelStartsDiggingByItself) {
    RegisterLevels({3, 5});
    Runtime::LoadSceneNow("Scene3");
    Step();
    Levels().OnLevelSuccess();
    EXPECT_EQ(PreferenceStore::GetInt("currentLevel", 0), 2);
    EXPECT_EQ(Levels().CurrentLevel(), 1);  // in memory it stays
    Levels().OpenNextLevel();
    Step();
    EXPECT_EQ(Runtime::ActiveScene().Name(), "Scene5");
    Step();
    EXPECT_EQ(Levels().CurrentLevel(), 2);
    EXPECT_TRUE(In<GameStartState>());
    StepSeconds(0.45);
    EXPECT_TRUE(In<GameStartState>());
    StepSeconds(0.1);
    EXPECT_TRUE(In<DiggingState>());
}

TEST_F(GameFlowTest, ARestartReloadsTheSceneAndDropsThePreviousAttemptsCalls) {
    RegisterLevels({1});
    PreferenceStore::SetInt("currentLevel", 1);  // a returning player: auto start after 0.5 s
    Runtime::LoadSceneNow("Scene1");
    Step();
    int stale = 0;
    Orvane::Core::Utility::FunctionDelayUtility::CallDelayed([&] { ++stale; }, 0.4f);
    StepSeconds(0.3);
    Levels().RestartLevel();
    Step();
    EXPECT_EQ(Runtime::ActiveScene().Name(), "Scene1");
    Step();
    EXPECT_TRUE(In<GameStartState>());
    StepSeconds(0.35);  // the old 0.5 s switch and the old 0.4 s call would both have fired by now
    EXPECT_TRUE(In<GameStartState>());
    EXPECT_EQ(stale, 0);
    StepSeconds(0.2);
    EXPECT_TRUE(In<DiggingState>());
}

TEST_F(GameFlowTest, ATapBeforeTheAutomaticSwitchStartsDiggingAndTheSwitchStillFires) {
    RegisterLevels({1});
    PreferenceStore::SetInt("currentLevel", 1);
    Runtime::LoadSceneNow("Scene1");
    Step(2);
    TapNow({100, 100});
    Step();
    auto* first = GameManager::CurrentState();
    EXPECT_TRUE(In<DiggingState>());
    StepSeconds(0.6);
    EXPECT_TRUE(In<DiggingState>());
    EXPECT_NE(GameManager::CurrentState(), first);  // a second DiggingState replaced the first
}

TEST_F(GameFlowTest, LevelsPastTheEndOfTheListReplayTheLastAndMissingScenesAreNotLoaded) {
    auto info = RegisterLevels({1, 2});
    PreferenceStore::SetInt("currentLevel", 3);
    Runtime::LoadSceneNow("Boot");
    StepSeconds(2.1);
    EXPECT_EQ(Runtime::ActiveScene().Name(), "Scene2");  // every level won: the last one, not level 1 again
    Step();
    EXPECT_EQ(Levels().CurrentLevel(), 2);
    EXPECT_TRUE(Levels().IsReplaying());
    info->levels.push_back({99});  // listed, but no such scene
    Levels().OpenLevel(3);
    Step();
    EXPECT_EQ(Runtime::ActiveScene().Name(), "Scene2");
}

// A stored level outside 1..kMaxLevel (edited by hand, damaged) is brought inside on reading,
// and a win at the top stays there instead of wrapping to a negative number.
TEST_F(GameFlowTest, AStoredLevelOutsideTheRangeIsClampedAndAWinNeverWraps) {
    RegisterLevels({3, 5});
    struct Case {
        int stored;
        int read;
        int afterWin;
    };
    const Case cases[] = {
        {-5, 1, 2},
        {0, 1, 2},
        {4, 4, 5},
        {LevelManager::kMaxLevel, LevelManager::kMaxLevel, LevelManager::kMaxLevel},
        {2147483647, LevelManager::kMaxLevel, LevelManager::kMaxLevel},
        {-2147483647 - 1, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        PreferenceStore::SetInt("currentLevel", c.stored);
        Runtime::LoadSceneNow("Scene3");
        Step();
        EXPECT_EQ(Levels().CurrentLevel(), c.read);
        Levels().OnLevelSuccess();
        EXPECT_EQ(PreferenceStore::GetInt("currentLevel", 0), c.afterWin);
    }
}
