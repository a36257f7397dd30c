// Every chapter played by the autoplay from a fresh install: after every win the stored
// flower, seed and level-count keys are what the reward rules say, and the picture puzzle opens
// exactly at the wins that complete a picture.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "GameHarness.h"
#include "ShippedLevels.h"
#include "economy/SeedManager.h"
#include "levels/AutoPlayer.h"
#include "levels/LevelChecker.h"
#include "levels/LevelList.h"
#include "levels/LevelLoader.h"
#include "levels/LevelSceneBuilder.h"
#include "ui/PrizeData.h"
#include "ui/WinScreen.h"
#include "ui/puzzle/PuzzleScreen.h"

using namespace Engine;
using namespace Orvane::Maplewick;
using namespace Orvane::Maplewick::Levels;

namespace {
class RewardLoopTest : public Testing::GameTest {};

int Key(const char* key) {
    return PreferenceStore::GetInt(key, 0);
}
}  // namespace

TEST_F(RewardLoopTest, TheChapterStoresTheRewardsOfEveryWinAndOpensThePuzzleWhenAPictureIsDone) {
    const auto dir = LevelChecker::DefaultLevelDir();
    const auto shipped = Testing::ShippedLevels::Load(true);
    ASSERT_TRUE(shipped.problem.empty()) << shipped.problem;
    const std::vector<int>& nums = shipped.nums;
    const std::map<int, LevelDefinition>& levels = shipped.levels;
    shipped.RegisterScenes();
    const UI::PrizeData prizes = UI::PrizeData::LoadShipped();
    ASSERT_FALSE(prizes.prizes.empty());
    auto player = std::make_shared<AutoPlayer>(AutoPlayer::FromLevelFolder(dir));
    Runtime::SetInputSource(player);
    ASSERT_TRUE(Runtime::LoadSceneNow("Scene" + std::to_string(nums[0])));

    // What the rules promise, kept alongside the game.
    int type = 0;
    int stage = 0;
    int storedSeeds = 0;
    int normalWins = 0;
    bool randomBegan = false;
    std::set<int> expectedPuzzles;
    std::set<int> puzzles;
    for (size_t i = 0; i < nums.size(); ++i) {
        const LevelDefinition& level = levels.at(nums[i]);
        SCOPED_TRACE("level " + std::to_string(i + 1));
        if (storedSeeds == 3) storedSeeds = 0;  // a full set is cleared when the next level starts
        const bool bonus = level.flags.bonusLevel;
        // Once every flower kind is grown, levels are random ones and hide their seed.
        const bool random = Key("RandomLevel") == 1;
        EXPECT_EQ(random, randomBegan);
        const bool seed = level.seed.has_value() && !bonus && !random;
        const int wonBefore = player->LevelsWon();
        bool collectedThird = false;
        const double end = Now() + 120;
        while (player->LevelsWon() == wonBefore && player->LevelsLost() == 0 && Now() < end) {
            Runtime::Step(1.0f / 30.0f);
            if (auto* seeds = Testing::PlayedLevel().seeds.Get()) collectedThird = seeds->isThirdUnlocked;
        }
        ASSERT_EQ(player->LevelsWon(), wonBefore + 1) << player->Problem();
        if (!bonus) {
            if (random) {
                // A random level picks any kind and stage.
                type = Key("FlowerTypeCount");
                stage = Key("FlowerCount");
                EXPECT_TRUE(type >= 0 && type <= 7 && stage >= 0 && stage <= 4) << type << " " << stage;
            } else if (!seed || storedSeeds < 2) {
                stage = std::min(stage + 1, 4);
                // The last kind grows two stages, then jumps to full bloom and random levels begin.
                if (type == 7 && stage >= 2) {
                    stage = 4;
                    randomBegan = true;
                }
            } else if (type < 7) {
                ++type;
                stage = 0;
            }
            EXPECT_EQ(collectedThird, seed && storedSeeds == 2);
            if (seed) ++storedSeeds;
            ++normalWins;
            if (UI::WinScreen::Pick(prizes, normalWins).completes) expectedPuzzles.insert(static_cast<int>(i) + 1);
        }
        EXPECT_EQ(Key("FlowerTypeCount"), type);
        EXPECT_EQ(Key("FlowerCount"), stage);
        EXPECT_EQ(Key("WithoutBonusLevelIndex"), normalWins);
        EXPECT_EQ(Key("FirstSeedUnlock"), storedSeeds >= 1 ? 1 : 0);
        EXPECT_EQ(Key("SecondSeedUnlock"), storedSeeds >= 2 ? 1 : 0);
        EXPECT_EQ(Key("ThirdSeedUnlock"), storedSeeds >= 3 ? 1 : 0);
        EXPECT_EQ(Key("currentLevel"), static_cast<int>(i) + 2);
        // On to the next scene (after the last level the map stays up), watching for the puzzle
        // on the way. Real time: the chapter-complete screen holds the game's clock.
        const bool last = i + 1 == nums.size();
        const std::string next = last ? Runtime::ActiveScene().Name() : "Scene" + std::to_string(nums[i + 1]);
        const double leave = RealNow() + 20;
        while (RealNow() < leave && !(last ? ShownPanel() == "LevelMap"
                                           : Runtime::ActiveScene().Name() == next && player->SceneName() == next &&
                                                 player->CurrentPhase() != AutoPlayer::Phase::Won)) {
            Runtime::Step(1.0f / 30.0f);
            for (auto* screen : Runtime::FindObjectsOfType<UI::PuzzleScreen>())
                if (screen->GetGameObject().ActiveInHierarchy()) puzzles.insert(static_cast<int>(i) + 1);
        }
        ASSERT_EQ(Runtime::ActiveScene().Name(), next);
    }
    EXPECT_EQ(puzzles, expectedPuzzles);
    EXPECT_FALSE(expectedPuzzles.empty());
    // The shipped chapters hold enough seeds to grow every flower kind before the list ends.
    EXPECT_TRUE(randomBegan);
    EXPECT_EQ(player->ManagerFallbacks(), 0);
}
