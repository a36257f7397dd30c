// Whole levels played to their outcome with a scripted drag of the root tip: the steering input
// digs along the follower, the root grows, and the tip's contacts decide the level.
#include <gtest/gtest.h>

#include "core/LevelManager.h"
#include "game/DiggingState.h"
#include "game/EndLevelMiniGame.h"
#include "game/GameStartState.h"
#include "game/LevelLoseState.h"
#include "game/LevelWinState.h"
#include "game/MiniGameState.h"
#include "game/OutcomeLevel.h"
#include "tree/PlatAnimTrigger.h"
#include "tree/TreeBuilder.h"
#include "tree/TreeManager.h"

using namespace Engine;
using namespace Orvane::Maplewick;
using namespace Orvane::Maplewick::GameManagement;
using Orvane::Maplewick::Enums::LiquidType;

namespace {
class LevelOutcomeTest : public Testing::OutcomeLevelTest {
protected:
    void WithContent(std::function<void(Scene&)> more) {
        content = [this, more](Scene& s) {
            root = AddRoot(s, {0, -0.5f, 0});
            more(s);
        };
        Play();
        StepSeconds(0.3);
        ASSERT_TRUE(In<DiggingState>());
    }
    LevelLoseState* Lose() { return dynamic_cast<LevelLoseState*>(GameManager::CurrentState()); }
    CoreFramework::CoinManager& Wallet() { return *Testing::PlayedLevel().coins; }
    /// The fail screen opens a second after the loss and its restart plays the level again.
    void ExpectFailScreenAndRestart() {
        StepSeconds(1.05);
        EXPECT_EQ(CurrentScreen(), ScreenCode::LevelEndFail);
        Testing::PlayedLevel().levels->RestartLevel();
        Step(2);
        EXPECT_TRUE(In<GameStartState>());
        TapNow({270, 480});
        Step(2);
        EXPECT_TRUE(In<DiggingState>());
        EXPECT_FALSE(Runtime::FindObjectOfType<Digging::RootHead>()->IsTriggered());
    }

    Root root{};
};
}  // namespace

TEST_F(LevelOutcomeTest, DiggingIntoPoisonRotsTheRootLosesAndRestarts) {
    PreferenceStore::SetInt("coins", 12);
    WaterArea* poison = nullptr;
    GameObject* worm = nullptr;
    WithContent([&](Scene& s) {
        worm = AddThing(s, "Worm", {0, -1.8f, 0});
        poison = AddPool(s, LiquidType::Poison, {0, -3.5f, 0});
    });
    DragTip(root, {{0, -3.6f, 0}});
    LevelLoseState* lose = Lose();
    ASSERT_NE(lose, nullptr);
    EXPECT_FLOAT_EQ(lose->CameraDelay(), 2.4f);
    EXPECT_FALSE(poison->GetGameObject().GetComponentInChildren<Collider>(true)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(poison->GetGameObject().GetComponent<ParticleEffect>()->IsPlaying());
    for (RootPart* p : root.creator->RootParts()) EXPECT_TRUE(p->isRotten);
    EXPECT_FALSE(root.digging->isMovementFree);
    EXPECT_FALSE(Testing::PlayedLevel().flags.isMovementFree);
    EXPECT_NE(Wallet().InstantiatedCoin(), nullptr);  // the worm on the way flies its coin
    StepSeconds(0.8);
    EXPECT_EQ(Wallet().TotalCoins(), 17);
    ExpectFailScreenAndRestart();
    EXPECT_EQ(Wallet().TotalCoins(), 12);  // a lost attempt keeps no coins
}

TEST_F(LevelOutcomeTest, DiggingIntoARockCrushesTheRootAndLoses) {
    WithContent([&](Scene& s) { AddRock(s, {0, -3.5f, 0}, {3, 1}); });
    DragTip(root, {{0, -5, 0}});
    LevelLoseState* lose = Lose();
    ASSERT_NE(lose, nullptr);
    float n = static_cast<float>(root.creator->RootParts().size());
    EXPECT_NEAR(lose->CameraDelay(), (n * 0.003f + 2) / 3, 1e-4f);
    EXPECT_NEAR(Testing::PlayedLevel().pot.Get()->totalTime, n * 0.003f + 2, 1e-4f);
    for (RootPart* p : root.creator->RootParts())
        EXPECT_GT(p->GetTransform().Position().y, -3.0f);  // stopped at the rock
    EXPECT_EQ(haptics->pulses.back(), HapticType::Failure);
    ExpectFailScreenAndRestart();
}

TEST_F(LevelOutcomeTest, APlantTrapEatsTheRootOnceAndLoses) {
    PlatAnimTrigger* trap = nullptr;
    WithContent([&](Scene& s) {
        GameObject* obj = AddThing(s, "Untagged", {0, -3, 0}, 0.4f);
        trap = obj->AddComponent<PlatAnimTrigger>(Testing::PlayedLevel(), obj->AddComponent<ParticleEffect>());
    });
    DragTip(root, {{0, -3.5f, 0}, {0.5f, -4.5f, 0}});
    LevelLoseState* lose = Lose();
    ASSERT_NE(lose, nullptr);
    EXPECT_FLOAT_EQ(lose->CameraDelay(), 0.5f);
    EXPECT_TRUE(trap->isEaten);
    EXPECT_EQ(trap->PlantParticle()->PlayCount(), 1);
    EXPECT_EQ(std::count(haptics->pulses.begin(), haptics->pulses.end(), HapticType::Failure), 1);
    EXPECT_NEAR(glm::length(Testing::PlayedLevel().steering.Get()->inputFollower->Body()->Velocity()), 0, 1e-4f);
    ExpectFailScreenAndRestart();
}

TEST_F(LevelOutcomeTest, DrinkingWaterThenFinishingWaterGrowsTheTreeAndTheWinIsSaved) {
    PreferenceStore::SetInt("coins", 3);
    WaterArea* finish = nullptr;
    WithContent([&](Scene& s) {
        AddPool(s, LiquidType::Water, {0, -2, 0}, 0.4f);
        AddPool(s, LiquidType::Water, {0, -3.5f, 0}, 0.4f);
        finish = AddPool(s, LiquidType::FinishWater, {0, -5.5f, 0}, 0.6f);
        finish->CenterPosition()->SetPosition({0, -5.8f, 0});
        TreeBuilder::Build(s, Testing::PlayedLevel(),
                           {{0, 4, 0}, 1, TreeBuilder::Look::Apple(), {{{-0.5f, 2, 0}, 4}, {{0.5f, 2, 0}, 4}}});
        Testing::PlayedLevel().miniGame.Set(
            s.CreateObject("EndLevelMiniGame")->AddComponent<EndLevelMiniGame>(Testing::PlayedLevel()));
    });
    EXPECT_EQ(root.water->WaterCount(), 1);  // 3 listed pools - 1 - 1
    DragTip(root, {{0, -5.6f, 0}}, 120);
    ASSERT_TRUE(In<MiniGameState>());
    // The first pool filled the pot in one step and turned the marker green; the second did not raise it.
    EXPECT_NEAR(Testing::PlayedLevel().water.Get()->IncreaseValue(), 2.05f, 1e-4f);
    EXPECT_EQ(Testing::PlayedLevel().water.Get()->_line->color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(std::count(haptics->pulses.begin(), haptics->pulses.end(), HapticType::Success), 3);
    EXPECT_FALSE(root.digging->isMovementFree);
    EXPECT_FALSE(root.head->IsDisabled());
    StepSeconds(2.5);
    EXPECT_TRUE(root.head->IsDisabled());  // disabled once the absorption is over

    StepSeconds(3.5);  // the camera turns to the tree, the fruit grow and taps are accepted
    ASSERT_TRUE(Testing::PlayedLevel().flags.isMiniGamePlayable);
    GameObject* hint = Testing::PlayedLevel().steering.Get()->MiniGameHint()->Hint();
    EXPECT_TRUE(hint->ActiveSelf());
    // Each tap of the mini game takes one fruit.
    TapNow({270, 700});
    StepSeconds(0.5);
    EXPECT_FALSE(In<LevelWinState>());
    TapNow({100, 300});
    Step(2);
    ASSERT_TRUE(In<LevelWinState>());
    EXPECT_FALSE(hint->ActiveSelf());
    EXPECT_EQ(PreferenceStore::GetInt("currentLevel", 0), 2);
    StepSeconds(1.5);
    EXPECT_EQ(CurrentScreen(), ScreenCode::LevelEndWin);
    int total = Wallet().TotalCoins();
    EXPECT_EQ(total, 3 + 2 * 5);                            // a coin of 5 from each fruit
    EXPECT_EQ(PreferenceStore::GetInt("coins", 0), total);  // saved by the time the win is shown
    Testing::PlayedLevel().levels->OpenNextLevel();
    EXPECT_EQ(PreferenceStore::GetInt("coins", 0), total);
}
