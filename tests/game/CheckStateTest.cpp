// The effect that shows while the roots can be steered: on when digging becomes possible, off
// when the mini game opens; and in a level, the sparkle on each root tip.
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "../levels/LevelFixtures.h"
#include "game/CheckState.h"
#include "levels/LevelLoader.h"
#include "levels/LevelSceneBuilder.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"

using namespace Engine;
using namespace Orvane::Maplewick;

namespace {
class CheckStateTest : public Testing::GameTest {};
}  // namespace

TEST_F(CheckStateTest, TheEffectComesWithSteeringAndGoesWithTheMiniGame) {
    CoreFramework::LevelContext& level = Testing::PlayedLevel();
    GameObject* vfx = Runtime::CreateObject("VFX");
    vfx->SetActive(false);
    auto* check = Runtime::CreateObject("Check")->AddComponent<CheckState>(Testing::PlayedLevel(), vfx);
    Testing::PlayedLevel().flags.isMovementFree = false;
    Testing::PlayedLevel().flags.isMiniGamePlayable = false;
    Step(2);
    EXPECT_FALSE(vfx->ActiveSelf());
    level.flags.isMovementFree = true;
    Step();
    EXPECT_TRUE(vfx->ActiveSelf() && check->IsParticleOn());
    // Steering stopping alone (a loss) leaves it on; the mini game takes it away, for good.
    level.flags.isMovementFree = false;
    Step();
    EXPECT_TRUE(vfx->ActiveSelf());
    level.flags.isMiniGamePlayable = true;
    Step();
    EXPECT_FALSE(vfx->ActiveSelf() || check->IsParticleOn());
    Step(3);
    EXPECT_FALSE(vfx->ActiveSelf());
}

// In a level it lights the goal's sparkle once the level can be dug.
TEST_F(CheckStateTest, TheGoalSparklesOnceTheLevelCanBeDug) {
    auto loaded = Levels::LevelLoader::FromJson(LevelFixtures::MinimalLevel(), "Min.json");
    ASSERT_TRUE(loaded.Ok());
    const Levels::LevelDefinition level = *loaded.level;
    auto info = std::make_shared<LevelsInfo>();
    info->levels.push_back({1});
    Runtime::RegisterScene("Scene1",
                           [level, info](Scene& s) { Levels::LevelSceneBuilder::BuildLevel(s, level, info); });
    ASSERT_TRUE(Runtime::LoadSceneNow("Scene1"));
    Step(2);
    auto* check = Runtime::FindObjectOfType<CheckState>();
    ASSERT_NE(check, nullptr);
    ASSERT_NE(check->MarkerEffect(), nullptr);
    EXPECT_FALSE(check->MarkerEffect()->ActiveInHierarchy());
    TapNow({270, 700});
    Step(3);
    ASSERT_TRUE(Testing::PlayedLevel().flags.isMovementFree);
    EXPECT_TRUE(check->MarkerEffect()->ActiveInHierarchy());
}
