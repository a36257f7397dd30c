/*
 * Plays a level up to its fruit mini game and checks what taps do there. Each tap takes a fruit
 * from the front of the tree's list, the last one switches to the win state, and each coin reaches
 * the wallet only after its flight. Both tests first run PlayToTheMiniGame, which asserts that
 * taps are being accepted.
 */
#include <gtest/gtest.h>

#include "MiniGameLevel.h"
#include "game/LevelWinState.h"

using namespace Engine;
using namespace Orvane::Maplewick;

namespace {
class EndLevelMiniGameTest : public Testing::MiniGameLevelTest {
protected:
    void PlayToTheMiniGame(int fruit) {
        PlayLevel(fruit, 0);
        ReachFinishingWater(1.0f);
        StepSeconds(3.3);
        ASSERT_TRUE(Testing::PlayedLevel().flags.isMiniGamePlayable);
    }
};
}  // namespace

TEST_F(EndLevelMiniGameTest, ThreeFruitNeedExactlyThreeTapsAndTheThirdWins) {
    PlayToTheMiniGame(3);
    // A copy, because the taps shrink the tree's own list. After tap 1 the front must be order[1],
    // after tap 2 order[2].
    std::vector<Fruit*> order = Tree().fruitList;
    for (int tap = 1; tap <= 3; ++tap) {
        SCOPED_TRACE(tap);
        EXPECT_TRUE(In<MiniGameState>());
        TapMiniGame();
        ASSERT_EQ(Tree().fruitList.size(), static_cast<size_t>(3 - tap));
        if (tap < 3) {
            EXPECT_EQ(Tree().fruitList.front(), order[tap]);  // taken from the front
        }
        StepSeconds(0.2);
    }
    EXPECT_TRUE(In<LevelWinState>());
    EXPECT_FALSE(Testing::PlayedLevel().flags.isMiniGamePlayable);
    auto* win = GameManager::GetCurrentState<LevelWinState>();
    EXPECT_FLOAT_EQ(win->CameraDelay(), 0.0f);
    EXPECT_FLOAT_EQ(win->UIDelay(), 1.0f);
    TapMiniGame();                                    // the gate is shut again
    Testing::PlayedLevel().miniGame.Get()->OnDown();  // and an empty tree ignores taps anyway
    EXPECT_TRUE(In<LevelWinState>());
    EXPECT_EQ(log.Count("Destroying Object"), 0);
}

TEST_F(EndLevelMiniGameTest, EachTapFliesOneCoinWorthFive) {
    PlayToTheMiniGame(2);
    int before = coins.wallet->TotalCoins();
    TapMiniGame();
    StepSeconds(0.5);
    TapMiniGame();
    EXPECT_EQ(coins.wallet->TotalCoins(), before);  // both coins still in the air
    // Now 1.5 s after the first tap and 1.0 s after the second, so both coins have landed: 2 * 5 =
    // 10.
    StepSeconds(1.0);
    EXPECT_EQ(coins.wallet->TotalCoins(), before + 10);
    StepSeconds(0.3);
    EXPECT_EQ(coins.counter->Text(), std::to_string(before + 10));
}
