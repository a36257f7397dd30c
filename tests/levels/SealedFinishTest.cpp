// The finishing water is sealed until the pot's marker is green: a drag straight to it that
// skips the pools is stopped at the seal without ending the attempt, and wins once the marker
// has turned green.
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "core/GameStateManagerBase.h"
#include "game/LevelLoseState.h"
#include "game/LevelWinState.h"
#include "levels/AutoPlayer.h"
#include "levels/LevelChecker.h"
#include "levels/LevelGeometry.h"
#include "levels/LevelList.h"
#include "levels/LevelLoader.h"
#include "levels/LevelSceneBuilder.h"
#include "roots/WaterIncreaser.h"
#include "roots/RootHead.h"

using namespace Engine;
using namespace Orvane::Maplewick;
using namespace Orvane::Maplewick::Levels;

namespace {

class SealedFinishTest : public Testing::GameTest {
protected:
    void SetUp() override {
        Testing::GameTest::SetUp();
        const auto dir = LevelChecker::DefaultLevelDir();
        auto loaded = LevelLoader::FromFile(dir / LevelList::SceneFileName(2), LevelList::SceneFileName(2));
        ASSERT_TRUE(loaded.Ok());
        level = *loaded.level;
        info = std::make_shared<LevelsInfo>();
        info->levels.push_back({2});
        Runtime::RegisterScene("Scene2", [this](Scene& s) { LevelSceneBuilder::BuildLevel(s, level, info); });
        for (size_t k = 0; k < level.pools.size(); ++k)
            if (level.pools[k].kind == LiquidKind::FinishWater) finish = static_cast<int>(k);
        ASSERT_GE(finish, 0);
        // Straight from the root's start to the finishing water, past every water pool.
        RoutePlan plan;
        plan.found = true;
        plan.rootIndex = 0;
        plan.waypoints = {{level.roots[0].startPoint.x, level.roots[0].startPoint.y},
                          level.pools[static_cast<size_t>(finish)].centerPoint};
        plan.waypointPools = {-1, finish};
        plan.poolOrder = {finish};
        player = std::make_shared<AutoPlayer>([plan](const std::string&, int) { return plan; });
        Runtime::SetInputSource(player);
        PreferenceStore::SetInt("currentLevel", 1);  // the level starts by itself
        ASSERT_TRUE(Runtime::LoadSceneNow("Scene2"));
        Step();
    }

    template <class F>
    bool RunUntil(F done, double seconds) {
        const double end = Now() + seconds;
        while (Now() < end) {
            Runtime::Step(1.0f / 30.0f);
            if (done()) return true;
        }
        return false;
    }

    float TipToFinish() {
        const Vec3 t = Runtime::FindObjectOfType<Digging::RootHead>()->GetTransform().Position();
        return LevelGeometry::Distance(level.pools[static_cast<size_t>(finish)].shape, {t.x, t.y});
    }

    LevelDefinition level;
    std::shared_ptr<LevelsInfo> info;
    std::shared_ptr<AutoPlayer> player;
    int finish = -1;
};

using StateManager = Orvane::Core::StateModule::Core::GameStateManagerBase;

TEST_F(SealedFinishTest, WithTheMarkerRedTheDragStopsAtTheSealAndDoesNotWin) {
    EXPECT_FALSE(RunUntil([&] { return player->LevelsWon() > 0; }, 30.0));
    // The root came down to the seal and stayed outside the water; the attempt goes on.
    EXPECT_LT(TipToFinish(), 1.2f);
    EXPECT_GT(TipToFinish(), 0.05f);
    EXPECT_EQ(dynamic_cast<LevelLoseState*>(StateManager::CurrentState()), nullptr);
    EXPECT_EQ(player->LevelsLost(), 0);
    EXPECT_TRUE(Testing::PlayedLevel().flags.isMovementFree);
}

TEST_F(SealedFinishTest, WithTheMarkerGreenTheSameDragWins) {
    Testing::PlayedLevel().water.Get()->SetLineToGreen();
    EXPECT_TRUE(RunUntil([&] { return player->LevelsWon() > 0; }, 40.0)) << player->Problem();
}

}  // namespace
