/*
 * Checks the verdicts of LevelRouteCheck::Analyse on small levels. Each test takes the minimal
 * fixture as JSON, changes the part it is about, passes it through the real loader and compares
 * the report. The checks cover a free start, a route to the finish, enough water reached on the
 * way, and collectables out of reach. Every obstacle is placed by coordinates against the
 * fixture's layout, so a change to that fixture can alter what these tests prove.
 */
#include "levels/LevelRouteCheck.h"

#include "levels/LevelLoader.h"

#include "LevelFixtures.h"

#include <gtest/gtest.h>

using namespace Orvane::Maplewick::Levels;
using nlohmann::json;

namespace {

// Loads through LevelLoader, so a test level must also satisfy the loader's own checks. EXPECT is
// used because ASSERT cannot return from a function that yields a value; the first problem is
// printed on failure.
LevelDefinition Load(const json& j) {
    auto r = LevelLoader::FromJson(j, "route.json");
    EXPECT_TRUE(r.Ok()) << (r.problems.empty() ? "" : r.problems[0].ToString());
    return r.level.value_or(LevelDefinition{});
}

// Two rocks reaching in from the sides at y -2.5..-3, leaving a gap of `gap` around x = 0.
json WithRockGap(float gap) {
    json j = LevelFixtures::MinimalLevel();
    // Half the gap goes to each side of x = 0: 1.4 puts the rock ends at -0.7 and 0.7, which is
    // under the 0.8 clearance even in the middle, while 2.0 puts them at -1 and 1 and leaves 0.2
    // to spare.
    const float h = gap / 2;
    j["rocks"] = json::array();
    // In these braces a pair that starts with a string becomes an object member, while pairs of
    // numbers become two-item arrays, the outline's points.
    j["rocks"].push_back({{"outline", {{-4.5, -3}, {-h, -3}, {-h, -2.5}, {-4.5, -2.5}}}});
    j["rocks"].push_back({{"outline", {{h, -3}, {4.5, -3}, {4.5, -2.5}, {h, -2.5}}}});
    return j;
}

}  // namespace

TEST(LevelRouteCheckTest, OpenSoilIsWinnable) {
    const auto report = LevelRouteCheck::Analyse(Load(LevelFixtures::MinimalLevel()));
    ASSERT_EQ(report.roots.size(), 1u);
    EXPECT_TRUE(report.roots[0].startFree);
    EXPECT_TRUE(report.roots[0].reachesFinish);
    EXPECT_EQ(report.roots[0].reachableWater, 2);
    EXPECT_EQ(report.roots[0].requiredWater, 1);  // 3 counted pools - threshold 1 - 1
    EXPECT_TRUE(report.Winnable());
}

TEST(LevelRouteCheckTest, GapMustLeaveTheClearanceOnBothSides) {
    // A path needs 0.8 to either side: a 1.4 gap is closed, a 2.0 gap is open.
    EXPECT_FALSE(LevelRouteCheck::Analyse(Load(WithRockGap(1.4f))).Winnable());
    EXPECT_TRUE(LevelRouteCheck::Analyse(Load(WithRockGap(2.0f))).Winnable());
}

TEST(LevelRouteCheckTest, PoisonAcrossTheSoilBlocksTheFinish) {
    // The strip is only 0.2 high but spans x -4.5 to 4.5, leaving no way round it.
    json j = LevelFixtures::MinimalLevel();
    j["pools"].push_back(
        json::parse(R"({"kind": "Poison", "outline": [[-4.5, -7], [4.5, -7], [4.5, -6.8], [-4.5, -6.8]]})"));
    const auto report = LevelRouteCheck::Analyse(Load(j));
    EXPECT_FALSE(report.roots[0].reachesFinish);
    EXPECT_FALSE(report.Winnable());
}

TEST(LevelRouteCheckTest, WaterBehindPoisonDoesNotCount) {
    json j = LevelFixtures::MinimalLevel();
    // A poison block covers the pool at (2, -6): it cannot be drunk at a safe distance.
    j["pools"].push_back(
        json::parse(R"({"kind": "Poison", "outline": [[0.5, -7.2], [3.5, -7.2], [3.5, -4.8], [0.5, -4.8]]})"));
    // Required water becomes 3 - 0 - 1 = 2, while only one pool can still be reached. The finish
    // stays reachable, so the shortage of water alone decides the result.
    j["roots"][0]["waterCountThreshold"] = 0;  // both pools needed
    const auto report = LevelRouteCheck::Analyse(Load(j));
    EXPECT_TRUE(report.roots[0].reachesFinish);
    EXPECT_EQ(report.roots[0].reachableWater, 1);
    EXPECT_EQ(report.roots[0].requiredWater, 2);
    EXPECT_FALSE(report.Winnable());
}

TEST(LevelRouteCheckTest, FinishingWaterEndsThePath) {
    // The second pool lies below the finishing water, which covers the whole width: digging
    // ends on touching the finish, so that pool cannot be drunk first.
    json j = LevelFixtures::MinimalLevel();
    // Replaced rather than appended, so the pool count stays at 3 and the required water at 3 - 0
    // - 1 = 2. The band ends at y -6, which puts the pool moved to y -8 beneath it.
    j["pools"][2] =
        json::parse(R"({"kind": "FinishWater", "outline": [[-4.5, -6], [4.5, -6], [4.5, -5], [-4.5, -5]]})");
    j["pools"][1]["ellipse"]["center"] = {2, -8};
    j["roots"][0]["waterCountThreshold"] = 0;
    const auto report = LevelRouteCheck::Analyse(Load(j));
    EXPECT_TRUE(report.roots[0].reachesFinish);
    EXPECT_EQ(report.roots[0].reachableWater, 1);
    EXPECT_FALSE(report.Winnable());
}

TEST(LevelRouteCheckTest, StartNextToATrapIsNotFree) {
    json j = LevelFixtures::MinimalLevel();
    j["plantTraps"] = json::parse(R"([{"position": [0.6, -0.9], "radius": 0.3}])");
    const auto report = LevelRouteCheck::Analyse(Load(j));
    EXPECT_FALSE(report.roots[0].startFree);
    // This is the level's only root, so its blocked start settles the verdict for the whole level.
    EXPECT_FALSE(report.Winnable());
}

TEST(LevelRouteCheckTest, OneWinningRootIsEnough) {
    json j = LevelFixtures::MinimalLevel();
    j["roots"][0]["startPoint"] = {-2, -0.5};
    // Copied before the names are set, so the two roots differ only in name and start point.
    j["roots"].push_back(j["roots"][0]);
    j["roots"][0]["name"] = "Boxed";
    j["roots"][1]["name"] = "Free";
    j["roots"][1]["startPoint"] = {2, -0.5};
    // A rock box around the first root's start.
    j["rocks"] =
        json::parse(R"([{"outline": [[-4.5, -2.5], [-0.5, -2.5], [-0.5, 0], [-0.6, 0], [-0.6, -2.4], [-4.5, -2.4]]}])");
    const auto report = LevelRouteCheck::Analyse(Load(j));
    ASSERT_EQ(report.roots.size(), 2u);
    // The L-shaped rock has a floor at y -2.4 and a wall at x -0.6. The start at (-2, -0.5) is 1.9
    // and 1.4 away from them, so it is shut in rather than touching rock. The other start lies 2.5
    // beyond the wall.
    EXPECT_FALSE(report.roots[0].Winnable());
    EXPECT_TRUE(report.roots[1].Winnable());
    EXPECT_TRUE(report.Winnable());
}

TEST(LevelRouteCheckTest, CollectablesNextToPoisonAreUnreachable) {
    json j = LevelFixtures::MinimalLevel();
    // The poison's top is at y -5.4 and its right edge at x -2. The first worm is thus 0.2 away
    // and the seed 0.5, both inside the 0.8 clearance.
    j["pools"].push_back(json::parse(R"({"kind": "Poison", "ellipse": {"center": [-3, -6], "radii": [1, 0.6]}})"));
    j["worms"] = json::parse(R"([{"position": [-3, -5.2]}, {"position": [3, -3]}])");
    j["seed"] = json::parse(R"({"position": [-1.5, -6]})");
    const auto report = LevelRouteCheck::Analyse(Load(j));
    ASSERT_EQ(report.unreachableCollectables.size(), 2u);
    // The order is part of the check: worms come before the seed. Positions are compared exactly,
    // so the report must pass them on unrounded.
    EXPECT_EQ(report.unreachableCollectables[0], glm::vec2(-3.0f, -5.2f));
    EXPECT_EQ(report.unreachableCollectables[1], glm::vec2(-1.5f, -6.0f));
    // Collectables out of reach are reported but do not make a level unwinnable.
    EXPECT_TRUE(report.Winnable());
}
