#include "levels/LevelDifficulty.h"

#include "levels/LevelLoader.h"

#include "LevelFixtures.h"

#include <gtest/gtest.h>

using namespace Orvane::Maplewick::Levels;
using nlohmann::json;

namespace {

LevelDefinition Load(const json& j) {
    auto r = LevelLoader::FromJson(j, "difficulty.json");
    EXPECT_TRUE(r.Ok()) << (r.problems.empty() ? "" : r.problems[0].ToString());
    return r.level.value_or(LevelDefinition{});
}

// Straight down from the start at (0, -0.5) through one pool into the finishing water, nothing
// to avoid.
LevelDefinition StraightLevel() {
    json j = LevelFixtures::MinimalLevel();
    j["roots"][0]["waterCountThreshold"] = 0;
    j["pools"] = json::parse(R"([
      { "kind": "Water", "ellipse": { "center": [0, -3], "radii": [1, 0.5] } },
      { "kind": "FinishWater", "ellipse": { "center": [0, -6], "radii": [1.5, 0.8] } }])");
    return Load(j);
}

// A rock wall right under the start forces a detour; the first water pool lies left of it, the
// second right; a poison pool sits far off to the left and a trap far down to the right.
LevelDefinition DetourLevel() {
    json j = LevelFixtures::MinimalLevel();
    j["pools"] = json::parse(R"([
      { "kind": "Water", "ellipse": { "center": [-2.5, -4], "radii": [0.8, 0.5] } },
      { "kind": "Water", "ellipse": { "center": [2.5, -6], "radii": [0.8, 0.5] } },
      { "kind": "Water", "ellipse": { "center": [3.3, -1.5], "radii": [0.5, 0.4] } },
      { "kind": "Poison", "ellipse": { "center": [-3.6, -9], "radii": [0.5, 0.5] } },
      { "kind": "FinishWater", "ellipse": { "center": [0, -9], "radii": [1.5, 0.8] } }])");
    j["rocks"] = json::parse(R"([{ "outline": [[-1.5, -2], [1.5, -2], [1.5, -1.6], [-1.5, -1.6]] }])");
    j["plantTraps"] = json::parse(R"([{ "position": [3.5, -10], "radius": 0.3 }])");
    return Load(j);
}

}  // namespace

TEST(LevelDifficultyTest, AStraightLevelIsMeasuredAndWarnedAsTooEasy) {
    const LevelDefinition level = StraightLevel();
    const LevelMeasures m = LevelDifficulty::Measure(level);
    ASSERT_TRUE(m.routeFound);
    EXPECT_EQ(m.rootIndex, 0);
    // From y = -0.5 into the finishing water, whose near edge is at y = -5.2.
    EXPECT_GT(m.routeLength, 4.7f);
    EXPECT_LT(m.routeLength, 5.6f);
    EXPECT_EQ(m.poolsNeeded, 1);
    EXPECT_EQ(m.poolsAvailable, 1);
    EXPECT_EQ(m.hazardsNear, 0);
    EXPECT_EQ(m.narrowestClearance, LevelDifficulty::NoHazard);
    EXPECT_TRUE(m.straightDrag);
    EXPECT_FALSE(m.tooNarrow);
    ASSERT_EQ(m.Warnings().size(), 1u);
    EXPECT_NE(m.Warnings()[0].find("straight drag"), std::string::npos);
    EXPECT_GE(m.planMilliseconds, 0.0);
}

TEST(LevelDifficultyTest, TheTutorialAndBonusLevelsMayBeStraight) {
    for (const char* flag : {"tutorial", "bonusLevel"}) {
        LevelDefinition level = StraightLevel();
        (std::string(flag) == "tutorial" ? level.flags.tutorial : level.flags.bonusLevel) = true;
        EXPECT_FALSE(LevelDifficulty::Measure(level).straightDrag) << flag;
    }
}

TEST(LevelDifficultyTest, ADetourCountsTheHazardsItPassesAndThePoolsItNeeds) {
    const LevelDefinition level = DetourLevel();
    const LevelMeasures m = LevelDifficulty::Measure(level);
    ASSERT_TRUE(m.routeFound);
    // Three water pools and one finishing pool with the default threshold: two are needed.
    EXPECT_EQ(m.poolsNeeded, 2);
    EXPECT_EQ(m.poolsAvailable, 3);
    // Only the rock is passed within one unit; the poison and the trap lie far off.
    EXPECT_EQ(m.hazardsNear, 1);
    // The planner keeps 0.8 units from the rock, give or take a grid cell.
    EXPECT_GT(m.narrowestClearance, 0.7f);
    EXPECT_LT(m.narrowestClearance, 1.0f);
    EXPECT_FALSE(m.straightDrag);
    EXPECT_FALSE(m.tooNarrow);
    EXPECT_TRUE(m.Warnings().empty());
    // Round the rock to the two pools on its right, then back to the middle: longer than the
    // 7.7 units straight down.
    EXPECT_GT(m.routeLength, 10.0f);
    EXPECT_LT(m.routeLength, 13.0f);
}

TEST(LevelDifficultyTest, ARouteCloserToAHazardThanAFingerHoldsIsWarned) {
    const LevelDefinition level = DetourLevel();
    // Past the rock's right end (x = 1.5) at 0.3 units, then down into the finishing water.
    RoutePlan plan;
    plan.found = true;
    plan.rootIndex = 0;
    plan.waypoints = {{1.8f, -1.0f}, {1.8f, -3.0f}, {0.0f, -9.0f}};
    plan.length = RoutePlanner::PolylineLength(plan.waypoints);
    const LevelMeasures m = LevelDifficulty::MeasureRoute(level, plan);
    EXPECT_NEAR(m.narrowestClearance, 0.3f, 0.01f);
    EXPECT_TRUE(m.tooNarrow);
    ASSERT_EQ(m.Warnings().size(), 1u);
    EXPECT_NE(m.Warnings()[0].find("0.30 units"), std::string::npos);
}
