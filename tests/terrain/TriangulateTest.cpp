/*
 * Checks the triangle predicates and the Execute call that cuts a range of vertices into index
 * triples. Outlines are written as 2D points, lifted to z = 0 by ToVertices, and judged by summing
 * SignedArea over the triples that come back. Clockwise triangles have negative area with y up, so
 * the tests subtract it to get a positive covered area. Comparing area instead of exact indices
 * lets any correct split of an outline pass.
 */
#include "terrain/Triangulate.h"

#include <gtest/gtest.h>

#include <cmath>

using Engine::Vec2;
using Engine::Vec3;

namespace {

std::vector<Vec3> ToVertices(const std::vector<Vec2>& points) {
    std::vector<Vec3> out;
    for (const Vec2& p : points) out.emplace_back(p.x, p.y, 0.0f);
    return out;
}

double SignedArea(const std::vector<Vec3>& v, int a, int b, int c) {
    // Worked in double to keep float rounding out of the sums. For (0,0), (0,1), (1,0), which is
    // clockwise, this gives 0.5 * (0 * 0 - 1 * 1) = -0.5.
    return 0.5 * ((double(v[b].x) - v[a].x) * (double(v[c].y) - v[a].y) -
                  (double(v[b].y) - v[a].y) * (double(v[c].x) - v[a].x));
}

}  // namespace

TEST(TriangulateTest, ClockwiseTest) {
    EXPECT_TRUE(Triangulate::TriangleIsClockwise({0, 0}, {0, 1}, {1, 0}));
    EXPECT_FALSE(Triangulate::TriangleIsClockwise({0, 0}, {1, 0}, {0, 1}));
    EXPECT_TRUE(Triangulate::TriangleIsClockwise({0, 0}, {1, 1}, {2, 2}));  // collinear counts
}

TEST(TriangulateTest, ContainsPointIsStrict) {
    const Vec2 A(0, 0), B(0, 2), C(2, 0);
    EXPECT_TRUE(Triangulate::TriangleContainsPoint(A, B, C, {0.5f, 0.5f}));
    EXPECT_TRUE(Triangulate::TriangleContainsPoint(A, C, B, {0.5f, 0.5f}));  // either winding
    EXPECT_FALSE(Triangulate::TriangleContainsPoint(A, B, C, {1, 1}));       // on edge BC
    EXPECT_FALSE(Triangulate::TriangleContainsPoint(A, B, C, {0, 1}));       // on edge AB
    EXPECT_FALSE(Triangulate::TriangleContainsPoint(A, B, C, B));            // corner
    EXPECT_FALSE(Triangulate::TriangleContainsPoint(A, B, C, {3, 3}));
}

TEST(TriangulateTest, ThreeVerticesAreAppendedWithoutTest) {
    // Counter-clockwise, which would fail the ear test, and offset inside a larger array.
    const auto v = ToVertices({{9, 9}, {0, 0}, {1, 0}, {0, 1}});
    std::vector<int> tris = {7};
    // The range is half-open: 1 to 4 means vertices 1, 2 and 3. The indices written are absolute,
    // and the 7 already in the list must survive, so several outlines can share one list.
    Triangulate::Execute(v, 1, 4, tris);
    EXPECT_EQ(tris, (std::vector<int>{7, 1, 2, 3}));
}

TEST(TriangulateTest, FewerThanThreeAppendNothing) {
    const auto v = ToVertices({{0, 0}, {1, 0}});
    std::vector<int> tris;
    Triangulate::Execute(v, 0, 2, tris);
    Triangulate::Execute(v, 1, 1, tris);
    EXPECT_TRUE(tris.empty());
}

TEST(TriangulateTest, ClockwiseSquareGivesTwoTriangles) {
    const auto v = ToVertices({{0, 1}, {1, 1}, {1, 0}, {0, 0}});
    std::vector<int> tris;
    Triangulate::Execute(v, 0, 4, tris);
    ASSERT_EQ(tris.size(), 6u);
    double area = 0;
    for (size_t t = 0; t < tris.size(); t += 3) area -= SignedArea(v, tris[t], tris[t + 1], tris[t + 2]);
    EXPECT_DOUBLE_EQ(area, 1.0);
}

TEST(TriangulateTest, CounterClockwiseConvexOutlineGivesNothing) {
    // Every corner of this pentagon turns left, so there is no clockwise corner to cut off.
    const auto v = ToVertices({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {-0.5f, 0.5f}});
    std::vector<int> tris;
    Triangulate::Execute(v, 0, 5, tris);
    EXPECT_TRUE(tris.empty());
}

TEST(TriangulateTest, ConcaveClockwiseOutlinesAreCoveredExactly) {
    struct Case {
        const char* name;
        std::vector<Vec2> outline;  // clockwise
        double area;
    };
    // Expected areas by hand: L is 2x2 less a 1x1 corner, U is 3x3 less a 1x2 notch, and the comb
    // is a 4x1 base plus teeth of 0.5, 1 and 0.5.
    const Case cases[] = {
        {"L shape", {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 3.0},
        {"U shape", {{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}}, 7.0},
        {"comb", {{0, 0}, {0, 2}, {1, 1}, {2, 2}, {3, 1}, {4, 2}, {4, 0}}, 6.0},
    };
    for (const Case& c : cases) {
        const auto v = ToVertices(c.outline);
        std::vector<int> tris;
        Triangulate::Execute(v, 0, static_cast<int>(v.size()), tris);
        ASSERT_EQ(tris.size() % 3, 0u) << c.name;
        double area = 0;
        for (size_t t = 0; t < tris.size(); t += 3) {
            // Checked per triangle because a flipped one could cancel an overlap in the total.
            // Zero passes, since collinear corners count as clockwise.
            const double a = SignedArea(v, tris[t], tris[t + 1], tris[t + 2]);
            EXPECT_LE(a, 0.0) << c.name << ": every triangle is clockwise";
            area -= a;
        }
        EXPECT_NEAR(area, c.area, 1e-9) << c.name;
    }
}
