/*
 * Checks that cutting, uniting and normalising polygons yields regions with the right area,
 * winding and number of holes. The tests build integer paths, pass them to the clipper's static
 * functions and measure the result through SignedArea. That value is positive for an outer and
 * negative for a hole, so one number checks both size and direction. Every test stands alone, with
 * no fixture or shared state beyond the unit length S.
 */
#include "platform/PolygonClipper.h"

#include <gtest/gtest.h>

#include "terrain/TerrainShapes.h"

using Engine::PolygonClipper;
using Engine::PolygonWithHoles;
using namespace TerrainShapes;

namespace {
// Being long long keeps products such as S * S, which is 10,000,000,000, from overflowing 32 bits.
// Doubles hold these areas exactly.
constexpr long long S = 100000;
}

TEST(PolygonClipperTest, CutInsideLeavesOuterWithOneHole) {
    const auto result = PolygonClipper::Difference({Rect(0, 0, S, S)}, Circle(S / 2, S / 2, S / 4, 10, true));
    ASSERT_EQ(result.size(), 1u);
    EXPECT_GT(PolygonClipper::SignedArea(result[0].outer), 0.0);  // outer counter-clockwise
    // An outer's area ignores its holes, so it stays the full square even though ground was cut
    // away.
    EXPECT_DOUBLE_EQ(PolygonClipper::SignedArea(result[0].outer), double(S) * S);
    ASSERT_EQ(result[0].holes.size(), 1u);
    EXPECT_LT(PolygonClipper::SignedArea(result[0].holes[0]), 0.0);  // hole clockwise
}

TEST(PolygonClipperTest, ClipOrientationDoesNotMatter) {
    // The circle is centred on a corner of the square, so the cut opens the boundary and leaves a
    // notch, not a hole.
    const auto cw = PolygonClipper::Difference({Rect(0, 0, S, S)}, Reversed(Circle(0, 0, S / 2, 12)));
    const auto ccw = PolygonClipper::Difference({Rect(0, 0, S, S)}, Circle(0, 0, S / 2, 12, false));
    ASSERT_EQ(cw.size(), 1u);
    ASSERT_EQ(ccw.size(), 1u);
    EXPECT_TRUE(cw[0].holes.empty());
    EXPECT_DOUBLE_EQ(PolygonClipper::SignedArea(cw[0].outer), PolygonClipper::SignedArea(ccw[0].outer));
    EXPECT_LT(PolygonClipper::SignedArea(cw[0].outer), double(S) * S);
}

TEST(PolygonClipperTest, FarClipKeepsSubjectAndCoveringClipRemovesIt) {
    const auto kept = PolygonClipper::Difference({Rect(0, 0, S, S)}, Rect(5 * S, 5 * S, 6 * S, 6 * S));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_DOUBLE_EQ(PolygonClipper::SignedArea(kept[0].outer), double(S) * S);
    // The clip overshoots by one unit on every side, so no edges coincide.
    EXPECT_TRUE(PolygonClipper::Difference({Rect(0, 0, S, S)}, Rect(-1, -1, S + 1, S + 1)).empty());
}

TEST(PolygonClipperTest, CutThroughSplitsIntoTwoRegions) {
    // The strip leaves x from 0 to 40000 and from 60000 to 100000. Both pieces have the same area,
    // so the loop needs no particular order.
    const auto result = PolygonClipper::Difference({Rect(0, 0, S, S)}, Rect(40000, -10, 60000, S + 10));
    ASSERT_EQ(result.size(), 2u);
    for (const PolygonWithHoles& r : result) {
        EXPECT_DOUBLE_EQ(PolygonClipper::SignedArea(r.outer), 40000.0 * S);
        EXPECT_TRUE(r.holes.empty());
    }
}

TEST(PolygonClipperTest, SubjectHolesStayHolesAndIslandsBecomeRegions) {
    // Ground with a hole, and an island of ground inside that hole.
    const std::vector<Engine::Path> subject = {Rect(0, 0, 10 * S, 10 * S), Reversed(Rect(2 * S, 2 * S, 8 * S, 8 * S)),
                                               Rect(4 * S, 4 * S, 6 * S, 6 * S)};
    // The clip starts at 20 * S, beyond the subject's end at 10 * S, so only the grouping of the
    // subject's own paths is tested.
    const auto result = PolygonClipper::Difference(subject, Rect(20 * S, 0, 21 * S, S));
    ASSERT_EQ(result.size(), 2u);
    double total = 0;
    size_t holes = 0;
    for (const PolygonWithHoles& r : result) {
        total += PolygonClipper::SignedArea(r.outer);
        // Hole areas are negative, so adding them subtracts: 100 - 36 + 4 leaves 68 squares of
        // ground.
        for (const auto& h : r.holes) total += PolygonClipper::SignedArea(h);
        holes += r.holes.size();
    }
    EXPECT_EQ(holes, 1u);
    EXPECT_DOUBLE_EQ(total, (100.0 - 36.0 + 4.0) * S * S);
}

TEST(PolygonClipperTest, DegenerateInputCoversNothing) {
    EXPECT_TRUE(PolygonClipper::Difference({{{0, 0}, {S, 0}}}, {}).empty());
    const auto result = PolygonClipper::Difference({Rect(0, 0, S, S)}, {{0, 0}, {S, S}});
    ASSERT_EQ(result.size(), 1u);
    EXPECT_DOUBLE_EQ(PolygonClipper::SignedArea(result[0].outer), double(S) * S);
}

TEST(PolygonClipperTest, UnionAreaCountsOverlapOnce) {
    // The areas add up to 4 squares, but the strip from S to 2 * S is shared, leaving 3.
    EXPECT_DOUBLE_EQ(PolygonClipper::UnionArea({Rect(0, 0, 2 * S, S), Reversed(Rect(S, 0, 3 * S, S))}), 3.0 * S * S);
}

TEST(PolygonClipperTest, NormalizeKeepsValidRegionsAndTrimsHolesThatStickOut) {
    const Engine::Path outer = Rect(0, 0, 4 * S, 4 * S);
    const Engine::Path inside = Reversed(Rect(S, S, 2 * S, 2 * S));
    auto kept = PolygonClipper::Normalize({outer, inside});
    ASSERT_EQ(kept.size(), 1u);
    ASSERT_EQ(kept[0].holes.size(), 1u);
    EXPECT_DOUBLE_EQ(PolygonClipper::SignedArea(kept[0].outer), 16.0 * S * S);
    EXPECT_DOUBLE_EQ(PolygonClipper::SignedArea(kept[0].holes[0]), -1.0 * S * S);
    // A hole across the outer's side becomes a notch; the part outside adds no ground.
    const Engine::Path across = Reversed(Rect(3 * S, S, 5 * S, 2 * S));
    auto fixed = PolygonClipper::Normalize({outer, across});
    ASSERT_EQ(fixed.size(), 1u);
    EXPECT_TRUE(fixed[0].holes.empty());
    // Only x from 3 * S to 4 * S of the hole lies on the ground, so 16 squares lose 1.
    EXPECT_DOUBLE_EQ(PolygonClipper::SignedArea(fixed[0].outer), 15.0 * S * S);
    for (auto p : fixed[0].outer) EXPECT_LE(p.x, 4 * S);
}
