#include "levels/RoutePlanner.h"

#include "levels/LevelGeometry.h"
#include "levels/LevelList.h"
#include "levels/LevelLoader.h"
#include "levels/RouteGrid.h"

#include "LevelFixtures.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

using namespace Orvane::Maplewick::Levels;
using nlohmann::json;

namespace {

LevelDefinition Load(const json& j) {
    auto r = LevelLoader::FromJson(j, "plan.json");
    EXPECT_TRUE(r.Ok()) << (r.problems.empty() ? "" : r.problems[0].ToString());
    return r.level.value_or(LevelDefinition{});
}

// The smallest distance from the polyline to any poison pool, rock or plant trap.
float HazardDistance(const LevelDefinition& level, const std::vector<glm::vec2>& route) {
    float best = 1e9f;
    auto visit = [&](glm::vec2 p) {
        for (const auto& pool : level.pools)
            if (pool.kind == LiquidKind::Poison) best = std::min(best, LevelGeometry::Distance(pool.shape, p));
        for (const auto& rock : level.rocks) best = std::min(best, LevelGeometry::Distance(rock.shape, p));
        for (const auto& trap : level.plantTraps) best = std::min(best, glm::length(p - trap.position) - trap.radius);
    };
    for (size_t k = 1; k < route.size(); ++k) {
        const int n = std::max(1, static_cast<int>(glm::length(route[k] - route[k - 1]) / 0.05f));
        for (int s = 0; s <= n; ++s)
            visit(route[k - 1] + (route[k] - route[k - 1]) * (static_cast<float>(s) / static_cast<float>(n)));
    }
    return best;
}

// Whether the route comes within the seal's reach of the finishing water before the last pool
// it drinks: the seal stops the follower there until the marker is green, so such a drag would
// stall. The grid's cells are a tenth wide, so points between two checked cells may come that
// much closer.
bool MeetsTheSealBeforeTheLastPool(const LevelDefinition& level, const RoutePlan& plan) {
    const auto& w = plan.waypoints;
    size_t lastPool = 0;
    for (size_t k = 0; k + 1 < w.size(); ++k)
        if (plan.waypointPools[k] >= 0) lastPool = k;
    for (size_t k = 1; k <= lastPool; ++k) {
        for (int s = 0; s <= 40; ++s) {
            const glm::vec2 p = w[k - 1] + (w[k] - w[k - 1]) * (static_cast<float>(s) / 40.0f);
            for (const auto& pool : level.pools)
                if (pool.kind == LiquidKind::FinishWater &&
                    LevelGeometry::Distance(pool.shape, p) < RouteGrid::SealReach - 0.1f)
                    return true;
        }
    }
    return false;
}

// Checks what every found plan promises: it starts at the root's start, each pool waypoint
// lies inside its pool, enough water pools are aimed at, it ends in finishing water, it keeps
// the clearance (up to the grid's resolution) and stays clear of the sealed finishing water
// until its pools are drunk.
void ExpectSoundPlan(const LevelDefinition& level, const RoutePlan& plan, const std::string& what) {
    ASSERT_TRUE(plan.found) << what << ": " << plan.failure;
    ASSERT_GE(plan.waypoints.size(), 2u) << what;
    ASSERT_EQ(plan.waypoints.size(), plan.waypointPools.size()) << what;
    const auto& root = level.roots[static_cast<size_t>(plan.rootIndex)];
    EXPECT_EQ(plan.waypoints.front(), glm::vec2(root.startPoint.x, root.startPoint.y)) << what;
    int water = 0;
    for (size_t k = 0; k < plan.waypoints.size(); ++k) {
        const int pool = plan.waypointPools[k];
        if (pool < 0) continue;  // a turning point or the seed
        const auto& def = level.pools[static_cast<size_t>(pool)];
        EXPECT_TRUE(LevelGeometry::Contains(def.shape, plan.waypoints[k])) << what << " waypoint " << k;
        if (def.kind == LiquidKind::Water) ++water;
    }
    EXPECT_GE(water, LevelRouteCheck::RequiredWater(level, root)) << what;
    const int last = plan.waypointPools.back();
    ASSERT_GE(last, 0) << what;
    EXPECT_EQ(level.pools[static_cast<size_t>(last)].kind, LiquidKind::FinishWater) << what;
    EXPECT_GE(HazardDistance(level, plan.waypoints), LevelRouteCheck::DefaultClearance - 0.1f) << what;
    EXPECT_FALSE(MeetsTheSealBeforeTheLastPool(level, plan)) << what;
    EXPECT_NEAR(plan.length, RoutePlanner::PolylineLength(plan.waypoints), 1e-4f) << what;
}

}  // namespace

TEST(RoutePlannerTest, OpenSoilGivesOneStraightLegPerPool) {
    const LevelDefinition level = Load(LevelFixtures::MinimalLevel());
    const RoutePlan plan = RoutePlanner::Plan(level, 0);
    ExpectSoundPlan(level, plan, "open soil");
    // One water pool is needed (the nearer one, at (0, -4)), then the finish: start, pool, finish.
    ASSERT_EQ(plan.waypoints.size(), 3u);
    EXPECT_EQ(plan.poolOrder, (std::vector<int>{0, 2}));
}

TEST(RoutePlannerTest, PoolsAreVisitedNearestFirst) {
    json j = LevelFixtures::MinimalLevel();
    j["roots"][0]["waterCountThreshold"] = 0;  // both water pools needed
    // The pool listed first lies farther from the start than the second one.
    j["pools"][0]["ellipse"]["center"] = {-2.5, -7};
    j["pools"][1]["ellipse"]["center"] = {2, -3};
    const LevelDefinition level = Load(j);
    const RoutePlan plan = RoutePlanner::Plan(level, 0);
    ExpectSoundPlan(level, plan, "two pools");
    EXPECT_EQ(plan.poolOrder, (std::vector<int>{1, 0, 2}));
}

TEST(RoutePlannerTest, RouteGoesAroundPoisonOnTheDirectLine) {
    json j = LevelFixtures::MinimalLevel();
    j["pools"] = json::parse(R"([
    { "kind": "Water", "ellipse": { "center": [0, -6], "radii": [0.8, 0.5] } },
    { "kind": "Poison", "outline": [[-2, -3.4], [2, -3.4], [2, -2.6], [-2, -2.6]] },
    { "kind": "Water", "ellipse": { "center": [3.3, -9.5], "radii": [0.6, 0.4] } },
    { "kind": "FinishWater", "ellipse": { "center": [0, -9.5], "radii": [1.5, 0.8] } }
  ])");
    const LevelDefinition level = Load(j);
    const RoutePlan plan = RoutePlanner::Plan(level, 0);
    ExpectSoundPlan(level, plan, "poison ahead");
    // The fixture's point: the straight line from the start down to the first pool crosses the
    // poison bar, so a sound plan must bend around it.
    EXPECT_LT(HazardDistance(level, {{0, -0.5f}, {0, -6}}), 0.01f);
    EXPECT_GT(plan.waypoints.size(), 3u);
    EXPECT_EQ(plan.poolOrder.front(), 0);
}

TEST(RoutePlannerTest, FinishingWaterInTheWayIsPassedByUntilThePotIsFull) {
    // The finishing water sits right under the start; the needed pool lies below it.
    json j = LevelFixtures::MinimalLevel();
    j["pools"] = json::parse(R"([
    { "kind": "FinishWater", "ellipse": { "center": [0, -3], "radii": [1.2, 0.6] } },
    { "kind": "Water", "ellipse": { "center": [0, -8], "radii": [1, 0.5] } },
    { "kind": "Water", "ellipse": { "center": [3, -9], "radii": [0.8, 0.5] } }
  ])");
    const LevelDefinition level = Load(j);
    const RoutePlan plan = RoutePlanner::Plan(level, 0);
    ExpectSoundPlan(level, plan, "finish first");
    EXPECT_EQ(plan.poolOrder, (std::vector<int>{1, 0}));
}

TEST(RoutePlannerTest, UnwinnableLevelsReportWhy) {
    struct Case {
        const char* name;
        const char* pools;
        int threshold;
        const char* reason;
    } cases[] = {
        {"poison across the soil",
         R"([{ "kind": "Water", "ellipse": { "center": [0, -4], "radii": [1, 0.5] } },
           { "kind": "Water", "ellipse": { "center": [2, -6], "radii": [1, 0.5] } },
           { "kind": "Poison", "outline": [[-4.5, -7], [4.5, -7], [4.5, -6.8], [-4.5, -6.8]] },
           { "kind": "FinishWater", "ellipse": { "center": [0, -9], "radii": [1.5, 0.8] } }])",
         1, "finishing water"},
        {"needed water behind poison",
         R"([{ "kind": "Water", "ellipse": { "center": [0, -4], "radii": [1, 0.5] } },
           { "kind": "Water", "ellipse": { "center": [2, -6], "radii": [1, 0.5] } },
           { "kind": "Poison", "outline": [[0.5, -7.2], [3.5, -7.2], [3.5, -4.8], [0.5, -4.8]] },
           { "kind": "FinishWater", "ellipse": { "center": [0, -9], "radii": [1.5, 0.8] } }])",
         0, "only 1 of the 2 water pools"},
    };
    for (const auto& c : cases) {
        json j = LevelFixtures::MinimalLevel();
        j["pools"] = json::parse(c.pools);
        j["roots"][0]["waterCountThreshold"] = c.threshold;
        const RoutePlan plan = RoutePlanner::Plan(Load(j), 0);
        EXPECT_FALSE(plan.found) << c.name;
        EXPECT_TRUE(plan.waypoints.empty()) << c.name;
        EXPECT_NE(plan.failure.find(c.reason), std::string::npos) << c.name << ": " << plan.failure;
    }
}

TEST(RoutePlannerTest, StartNextToATrapOrOutsideTheSoilFails) {
    json trap = LevelFixtures::MinimalLevel();
    trap["plantTraps"] = json::parse(R"([{"position": [0.6, -0.9], "radius": 0.3}])");
    EXPECT_NE(RoutePlanner::Plan(Load(trap), 0).failure.find("too close"), std::string::npos);
    EXPECT_NE(RoutePlanner::Plan(Load(LevelFixtures::MinimalLevel()), 3).failure.find("no root"), std::string::npos);
}

TEST(RoutePlannerTest, BestPlanSteersTheRootThatCanWin) {
    json j = LevelFixtures::MinimalLevel();
    j["roots"][0]["startPoint"] = {-2, -0.5};
    j["roots"].push_back(j["roots"][0]);
    j["roots"][1]["startPoint"] = {2, -0.5};
    // A rock box around the first root's start.
    j["rocks"] =
        json::parse(R"([{"outline": [[-4.5, -2.5], [-0.5, -2.5], [-0.5, 0], [-0.6, 0], [-0.6, -2.4], [-4.5, -2.4]]}])");
    const LevelDefinition level = Load(j);
    EXPECT_FALSE(RoutePlanner::Plan(level, 0).found);
    const RoutePlan best = RoutePlanner::PlanBest(level);
    ExpectSoundPlan(level, best, "two roots");
    EXPECT_EQ(best.rootIndex, 1);
}

TEST(RoutePlannerTest, PoisonRouteEndsInTheNearestPoison) {
    json j = LevelFixtures::MinimalLevel();
    j["pools"].push_back(json::parse(R"({"kind": "Poison", "ellipse": {"center": [3, -8], "radii": [0.6, 0.4]}})"));
    j["pools"].push_back(json::parse(R"({"kind": "Poison", "ellipse": {"center": [-2, -2], "radii": [0.6, 0.4]}})"));
    const RoutePlan plan = RoutePlanner::PlanIntoPoison(Load(j), 0);
    ASSERT_TRUE(plan.found);
    EXPECT_EQ(plan.poolOrder, (std::vector<int>{4}));
    EXPECT_EQ(plan.waypoints.back(), glm::vec2(-2, -2));
    EXPECT_FALSE(RoutePlanner::PlanIntoPoison(Load(LevelFixtures::MinimalLevel()), 0).found);
}

TEST(RoutePlannerTest, EveryShippedLevelHasASoundRouteExactlyWhenTheCheckCallsItWinnable) {
    const auto list = LevelList::FromFile(LevelFixtures::LevelDir() + "/levels.json", "levels.json");
    ASSERT_TRUE(list.list.has_value());
    for (int n : list.list->SceneNums()) {
        const std::string file = LevelList::SceneFileName(n);
        auto r = LevelLoader::FromFile(LevelFixtures::LevelDir() + "/" + file, file);
        ASSERT_TRUE(r.Ok()) << file;
        const LevelDefinition& level = *r.level;
        const auto report = LevelRouteCheck::Analyse(level);
        for (size_t k = 0; k < level.roots.size(); ++k) {
            const RoutePlan plan = RoutePlanner::Plan(level, static_cast<int>(k));
            EXPECT_EQ(plan.found, report.roots[k].Winnable()) << file << " root " << k << ": " << plan.failure;
            if (plan.found) ExpectSoundPlan(level, plan, file + " root " + std::to_string(k));
        }
        EXPECT_TRUE(RoutePlanner::PlanBest(level).found) << file;
    }
}
