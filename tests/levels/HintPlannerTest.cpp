#include "levels/HintPlanner.h"

#include <gtest/gtest.h>

#include "LevelFixtures.h"
#include "TestHarness.h"
#include "core/MainThreadDispatcher.h"
#include "levels/LevelLoader.h"

using namespace Orvane::Maplewick::Levels;

namespace {

class HintPlannerTest : public Testing::EngineTest {
protected:
    static std::shared_ptr<const LevelDefinition> Level() {
        auto loaded = LevelLoader::FromJson(LevelFixtures::MinimalLevel(), "minimal.json");
        EXPECT_TRUE(loaded.Ok());
        return std::make_shared<const LevelDefinition>(*loaded.level);
    }
    // The worker's result reaches the cache at the main thread's next frame.
    void Settle() {
        HintPlanner::WaitForWorker();
        Step();
    }
};

}  // namespace

// The worker plans the level once; the plan is the route planner's own, and asking again (a
// restarted level) finds it ready without planning anew.
TEST_F(HintPlannerTest, PlansOnceOffTheFrameAndKeepsThePlan) {
    Orvane::Core::Threading::MainThreadDispatcher::Instance();
    const auto level = Level();
    EXPECT_EQ(HintPlanner::Request("Scene1", level), HintPlanner::Status::Planning);
    EXPECT_EQ(HintPlanner::PlanOf("Scene1"), nullptr);  // not before the frame that brings it back
    EXPECT_EQ(HintPlanner::Request("Scene1", level), HintPlanner::Status::Planning);
    Settle();
    ASSERT_EQ(HintPlanner::StatusOf("Scene1"), HintPlanner::Status::Ready);
    const RoutePlan* plan = HintPlanner::PlanOf("Scene1");
    ASSERT_NE(plan, nullptr);
    const RoutePlan direct = RoutePlanner::PlanBest(*level);
    ASSERT_TRUE(plan->found);
    EXPECT_EQ(plan->waypoints, direct.waypoints);
    EXPECT_EQ(plan->poolOrder, direct.poolOrder);
    EXPECT_GT(HintPlanner::PlanSeconds("Scene1"), 0.0);

    EXPECT_EQ(HintPlanner::Request("Scene1", level), HintPlanner::Status::Ready);
    EXPECT_EQ(HintPlanner::PlansStarted(), 1);
    EXPECT_EQ(HintPlanner::StatusOf("Scene2"), HintPlanner::Status::NotAsked);
}

// A plan still on the worker when the plans are forgotten does not come back into the new cache;
// a level that could not be read is ready at once with its reason.
TEST_F(HintPlannerTest, APlanMadeForAForgottenCacheIsDropped) {
    Orvane::Core::Threading::MainThreadDispatcher::Instance();
    HintPlanner::Request("Scene1", Level());
    HintPlanner::Forget();
    Settle();
    EXPECT_EQ(HintPlanner::StatusOf("Scene1"), HintPlanner::Status::NotAsked);

    EXPECT_EQ(HintPlanner::Request("Scene7", nullptr), HintPlanner::Status::Ready);
    ASSERT_NE(HintPlanner::PlanOf("Scene7"), nullptr);
    EXPECT_FALSE(HintPlanner::PlanOf("Scene7")->found);
    EXPECT_FALSE(HintPlanner::PlanOf("Scene7")->failure.empty());
}
