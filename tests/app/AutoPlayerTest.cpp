/*
 * Checks the two pure steps behind the autoplay: Route turns a level definition into a list of
 * waypoints, and PointAlong turns a distance travelled into a point on such a list. The tests
 * build definitions in memory, so they need no engine fixture and no level files.
 */
#include "app/AutoPlayer.h"

#include <gtest/gtest.h>

namespace Maplewick::App {
namespace {

namespace Levels = Orvane::Maplewick::Levels;

// Sets the draw point equal to the shape's centre, so a test that needs them to differ must change
// centerPoint afterwards.
Levels::PoolDefinition Pool(Levels::LiquidKind kind, glm::vec2 centre)
{
    Levels::PoolDefinition p;
    p.kind = kind;
    p.shape.center = centre;
    p.centerPoint = centre;
    return p;
}

TEST(AutoPlayerTest, RouteRunsFromTheStartThroughWaterDownwardToTheFinish)
{
    Levels::LevelDefinition level;
    Levels::RootDefinition root;
    root.startPoint = {0.5f, -0.5f, 0.0f};
    level.roots = {root};
    // Listed out of order on purpose: the expected route has the water at y -2 before the one at y
    // -6.
    level.pools = {
        Pool(Levels::LiquidKind::FinishWater, {0, -9}),
        Pool(Levels::LiquidKind::Water, {2, -6}),
        Pool(Levels::LiquidKind::Poison, {-1, -3}),  // never a waypoint
        Pool(Levels::LiquidKind::Water, {-2, -2}),
        Pool(Levels::LiquidKind::Water, {1, 1}),  // above the start: out of the way
    };
    const auto route = AutoPlayer::Route(level);
    const std::vector<glm::vec2> expected = {{0.5f, -0.5f}, {-2, -2}, {2, -6}, {0, -9}};
    EXPECT_EQ(route, expected);
}

TEST(AutoPlayerTest, FinishUsesThePoolsDrawPoint)
{
    Levels::LevelDefinition level;
    Levels::PoolDefinition finish = Pool(Levels::LiquidKind::FinishWater, {0, -9});
    finish.centerPoint = {1, -8};
    level.pools = {finish};
    const auto route = AutoPlayer::Route(level);
    ASSERT_FALSE(route.empty());
    EXPECT_EQ(route.back(), glm::vec2(1, -8));
}

TEST(AutoPlayerTest, PointAlongWalksThePolyline)
{
    const std::vector<glm::vec2> route = {{0, 0}, {0, -4}, {3, -4}};
    struct Case {
        float distance;
        glm::vec2 expected;
    };
    // The legs are 4 and 3 long, so 5.5 uses up the first and goes 1.5 into the second, giving
    // (1.5, -4). Distances below 0 or above 7 stay at the ends.
    for (const Case c : {Case{-1, {0, 0}}, Case{0, {0, 0}}, Case{2, {0, -2}}, Case{4, {0, -4}}, Case{5.5f, {1.5f, -4}},
                         Case{7, {3, -4}}, Case{50, {3, -4}}}) {
        const glm::vec2 p = AutoPlayer::PointAlong(route, c.distance);
        EXPECT_NEAR(p.x, c.expected.x, 1e-5f) << c.distance;
        EXPECT_NEAR(p.y, c.expected.y, 1e-5f) << c.distance;
    }
    EXPECT_EQ(AutoPlayer::PointAlong({}, 3), glm::vec2(0, 0));
}

}  // namespace
}  // namespace Maplewick::App
