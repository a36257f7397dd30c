#include <gtest/gtest.h>

#include "game/DiggingState.h"
#include "game/LevelLoseState.h"
#include "game/MiniGameState.h"
#include "game/OutcomeLevel.h"

using namespace Engine;
using namespace Orvane::Maplewick;
using Orvane::Maplewick::Enums::LiquidType;

namespace {
class RootWaterHandlerTest : public Testing::OutcomeLevelTest {
protected:
    void Level(int water, bool finish = true, bool poison = false) {
        content = [=, this](Scene& s) {
            root = AddRoot(s, {0, 0, 0});
            pools.clear();
            for (int i = 0; i < water; ++i) pools.push_back(AddPool(s, LiquidType::Water, {4.0f + 2 * i, -8, 0}));
            if (finish) finishPool = AddPool(s, LiquidType::FinishWater, {0, -12, 0});
            if (poison) poisonPool = AddPool(s, LiquidType::Poison, {-4, -8, 0});
        };
        Play();
        StepSeconds(0.4);  // the pools have been counted and a green marker has settled
    }
    WaterIncreaser& Pot() { return *Testing::PlayedLevel().water.Get(); }
    bool Green() {
        return Pot()._line->color == Color{0, 1, 0, 1} && Pot()._trigger->ActiveSelf() &&
               !Pot()._redLineTrigger->ActiveSelf();
    }

    Root root{};
    std::vector<WaterArea*> pools;
    WaterArea* finishPool = nullptr;
    WaterArea* poisonPool = nullptr;
};
}  // namespace

TEST_F(RootWaterHandlerTest, FourWaterPoolsRaiseThePotThreeStepsAndTheThirdTurnsTheMarkerGreen) {
    Level(4);
    EXPECT_EQ(root.water->WaterCount(), 3);  // 5 pools - 1 - 1
    EXPECT_EQ(root.water->MinimumWaterRequirement(), 3);
    const float expected[] = {1.1167f, 1.5833f, 2.05f, 2.05f};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(root.water->HandleAbsorbing(pools[static_cast<size_t>(i)]), 2.4f);
        EXPECT_NEAR(Pot().IncreaseValue(), expected[i], 1e-4f);
        StepSeconds(1.05);
        EXPECT_NEAR(Pot().meshRenderer->GetMaterial().GetFloat("_Height"), expected[i], 1e-4f);
        EXPECT_NEAR(pools[static_cast<size_t>(i)]->Height(), -5.5f, 1e-4f);  // drained in a second
        EXPECT_EQ(Green(), i >= 2);
    }
    EXPECT_FALSE(root.water->CanIncreaseHeight());
    EXPECT_TRUE(In<GameManagement::DiggingState>());  // water alone decides nothing
}

TEST_F(RootWaterHandlerTest, ALevelWithTooFewPoolsShowsGreenFromTheStartAndNeverRaisesThePot) {
    for (int water : {0, 1}) {
        SCOPED_TRACE(water);
        Level(water);
        EXPECT_LE(root.water->WaterCount(), 0);
        EXPECT_TRUE(Green());
        if (water == 1) root.water->HandleAbsorbing(pools[0]);
        StepSeconds(1.1);
        EXPECT_FLOAT_EQ(Pot().IncreaseValue(), 0.65f);
        EXPECT_FLOAT_EQ(Pot().meshRenderer->GetMaterial().GetFloat("_Height"), 0.65f);
    }
}

TEST_F(RootWaterHandlerTest, PoisonStopsTheBubblingRotsTheRootAndRunsSixWavesWithoutCounting) {
    Level(3, true, true);
    ASSERT_EQ(Testing::PlayedLevel().pools.Get()->waterAreas.size(), 4u);  // poison is never listed
    for (int i = 0; i < 4; ++i) root.digging->AddDigPoint({0, -0.5f * static_cast<float>(i + 1)});
    StepSeconds(0.2);
    ASSERT_GT(root.creator->RootParts().size(), 3u);
    auto* bubbles = poisonPool->GetGameObject().GetComponent<ParticleEffect>();
    ASSERT_TRUE(bubbles->IsPlaying());
    EXPECT_FLOAT_EQ(root.water->HandleAbsorbing(poisonPool), 2.4f);
    EXPECT_FALSE(bubbles->IsPlaying());
    for (RootPart* p : root.creator->RootParts()) EXPECT_TRUE(p->isRotten);
    EXPECT_EQ(root.water->MinimumWaterRequirement(), 2);
    EXPECT_FLOAT_EQ(Pot().IncreaseValue(), 0.65f);
    // Six poison waves 0.4 s apart: the pot's fade-in delay is set by each, the last at 2.0 s.
    Testing::PlayedLevel().pot.Get()->totalTime = 0;
    StepSeconds(1.05);
    // Sipped, not drained: the cause of the loss stays in sight.
    EXPECT_NEAR(poisonPool->Height(), RootWaterHandler::kPoisonLeft, 1e-4f);
    EXPECT_GT(poisonPool->Height(), 0.0f);
    StepSeconds(0.85);
    Testing::PlayedLevel().pot.Get()->totalTime = 0;
    StepSeconds(0.15);
    EXPECT_GT(Testing::PlayedLevel().pot.Get()->totalTime, 2.0f);
}

TEST_F(RootWaterHandlerTest, FinishingWaterLowersThePoolGrowsBranchesAndHandsOverToTheMiniGame) {
    Level(2);
    // As the tip does: the pool's trigger goes off first, so the growing root cannot touch it again.
    finishPool->GetGameObject().GetComponentInChildren<Collider>()->GetGameObject().SetActive(false);
    float x = root.water->HandleAbsorbing(finishPool);
    EXPECT_FLOAT_EQ(x, 2.4f);
    auto* steering = Testing::PlayedLevel().steering.Get();
    EXPECT_TRUE(steering->willFinishDig);
    EXPECT_EQ(root.water->MinimumWaterRequirement(), 1);  // not a counted pool
    Testing::PlayedLevel().pools.Get()->AbsorbFinishWater(x);
    auto* mini = dynamic_cast<MiniGameState*>(GameManagement::GameManager::CurrentState());
    ASSERT_NE(mini, nullptr);
    EXPECT_FLOAT_EQ(mini->CameraDelay(), 1);
    EXPECT_FLOAT_EQ(mini->BlendTime(), 2.4f);
    EXPECT_FALSE(steering->RestartButton()->GetGameObject().ActiveSelf());
    StepSeconds(1.45);
    EXPECT_TRUE(steering->willFinishDig);  // the follower is still being carried in
    StepSeconds(0.1);
    EXPECT_FALSE(steering->willFinishDig);
    EXPECT_NEAR(
        glm::distance(steering->inputFollower->GetTransform().Position(), finishPool->CenterPosition()->Position()), 0,
        1e-4f);
    // The steering dug along the follower's way, so the root grew toward the pool.
    EXPECT_LT(root.creator->RootParts().back()->GetTransform().Position().y, -8);
    StepSeconds(0.5);
    EXPECT_NEAR(finishPool->Height(), 0.44f, 1e-4f);
    EXPECT_EQ(Testing::PlayedLevel().pools.Get()->waterAreas.size(), 3u);  // finishing water stays listed
}
