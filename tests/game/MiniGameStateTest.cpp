/*
 * Checks the timetable of the end-of-level mini game: when the camera turns to the pot, when the
 * tree grows and when taps start to count. The tests bring the level into digging with PlayLevel,
 * set the mini game state and step simulated time past the expected moments, the first two also
 * stopping just short of them. The blend delay given to PlayLevel shifts the opening for taps, so
 * the waits are worked out from it.
 */
#include <gtest/gtest.h>

#include "MiniGameLevel.h"
#include "game/LevelWinState.h"
#include "platform/ParticleEffect.h"

using namespace Engine;
using namespace Orvane::Maplewick;

namespace {
class MiniGameStateTest : public Testing::MiniGameLevelTest {};
}  // namespace

TEST_F(MiniGameStateTest, TheCameraTurnsAfterItsDelayTheTreeGrowsAtBPlus2_8AndTapsOpenAtBPlus3_2) {
    const float B = 0.5f;
    PlayLevel(3, B);
    Vec3 treeStart = Tree().GetTransform().LocalScale();
    Fruit* first = Tree().fruitList.front();
    float fruitStart = first->GetTransform().LocalScale().x;
    ASSERT_GT(fruitStart, 0.0f);
    // Later waits are measured from this moment, so the frame rounding of one wait does not add up
    // in the next.
    const double entry = Now();
    ReachFinishingWater(2.4f);
    EXPECT_TRUE(log.Contains("Blend Time: 2.4"));
    EXPECT_FALSE(Testing::PlayedLevel().flags.isMovementFree);
    EXPECT_TRUE(Testing::PlayedLevel().flags.isLevelFinished);

    StepSeconds(0.95);
    EXPECT_EQ(Cameras().LastCode(), CameraCode::Gameplay);
    EXPECT_FLOAT_EQ(first->GetTransform().LocalScale().x, fruitStart);
    StepSeconds(0.1);  // 1 s: the swing to the pot, blending over B + the absorbing time
    EXPECT_EQ(Cameras().LastCode(), CameraCode::Minigame);
    EXPECT_FLOAT_EQ(Cameras().CurrentBlendTime(), B + 2.4f);
    EXPECT_FLOAT_EQ(first->GetTransform().LocalScale().x, 0.0f);  // hidden until it ripens

    // With B = 0.5 this stops 3.25 s after entry, just short of the growth at 3.3 s; the next 0.1
    // s crosses it.
    StepSeconds(entry + B + 2.75 - Now());
    EXPECT_EQ(Tree().GetTransform().LocalScale(), treeStart);
    EXPECT_FALSE(Tree()._isParticlePlayed);
    StepSeconds(0.1);  // B + 2.85
    EXPECT_GT(Tree().GetTransform().LocalScale().x, treeStart.x);
    EXPECT_GT(first->GetTransform().LocalScale().x, 0.0f);
    EXPECT_EQ(Tree()._treeGrowEffect->PlayCount(), 1);

    // Stops at 3.65 s, with the opening for taps due at 3.7 s.
    StepSeconds(entry + B + 3.15 - Now());
    EXPECT_FALSE(Testing::PlayedLevel().flags.isMiniGamePlayable);
    EXPECT_FALSE(Hint()->ActiveSelf());
    TapMiniGame();
    EXPECT_EQ(Tree().fruitList.size(), 3u);  // too early: the tap is not let through
    StepSeconds(0.1);                        // B + 3.25
    EXPECT_TRUE(Testing::PlayedLevel().flags.isMiniGamePlayable);
    EXPECT_TRUE(Hint()->ActiveSelf());
    EXPECT_TRUE(In<MiniGameState>());

    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(Tree().GetTransform().LocalScale().x, Tree()._targetScale.x);
    EXPECT_FLOAT_EQ(first->GetTransform().LocalScale().x, 4.0f);
    EXPECT_EQ(Tree()._treeGrowEffect->PlayCount(), 1);
}

TEST_F(MiniGameStateTest, TheOneArgumentFormBlendsOverTheExtraDelayAloneAndLogsNothing) {
    PlayLevel(1, 0.25f);
    GameManager::SetState(std::make_unique<MiniGameState>(Testing::PlayedLevel(), 0.5f));
    EXPECT_FALSE(log.Contains("Blend Time"));
    StepSeconds(0.55);
    EXPECT_EQ(Cameras().LastCode(), CameraCode::Minigame);
    EXPECT_FLOAT_EQ(Cameras().CurrentBlendTime(), 0.25f);
    // Taps open at 0.25 + 0.5 + 2.2 = 2.95 s. Less the 0.55 s already stepped and a margin of 0.05
    // s, this stops at 2.9 s.
    StepSeconds(0.25 + 0.5 + 2.2 - 0.55 - 0.05);
    EXPECT_FALSE(Testing::PlayedLevel().flags.isMiniGamePlayable);
    StepSeconds(0.1);
    EXPECT_TRUE(Testing::PlayedLevel().flags.isMiniGamePlayable);
}

TEST_F(MiniGameStateTest, ItsDelayedStepsStillRunWhenTheStateWasReplacedMeanwhile) {
    PlayLevel(2, 0);
    ReachFinishingWater(1.0f);
    for (int i = 0; i < 10; ++i)
        GameManager::SetState(
            std::make_unique<GameManagement::DiggingState>(Testing::PlayedLevel()));  // retire it for good
    // With a blend delay of 0 the taps open at 1 + 2.2 = 3.2 s, so one wait covers both the camera
    // turn and the opening.
    StepSeconds(3.3);
    EXPECT_EQ(Cameras().LastCode(), CameraCode::Minigame);
    EXPECT_TRUE(Testing::PlayedLevel().flags.isMiniGamePlayable);
}
