/*
 * Checks the geometry helpers for level shapes against answers that can be worked out by hand:
 * crossing outlines, containment, bounds, distance and centre. Two local builders make the shapes,
 * and no state passes between the tests.
 */
#include "levels/LevelGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Orvane::Maplewick::Levels;

namespace {
Shape Polygon(std::vector<glm::vec2> points) {
    Shape s;
    s.kind = Shape::Kind::Polygon;
    s.points = std::move(points);
    return s;
}
// Leaves kind untouched, so these tests also rely on a new Shape being an ellipse.
Shape Ellipse(glm::vec2 c, glm::vec2 r, float rot = 0.0f) {
    Shape s;
    s.center = c;
    s.radii = r;
    s.rotationDegrees = rot;
    return s;
}
}  // namespace

TEST(LevelGeometryTest, SelfIntersection) {
    struct Case {
        const char* name;
        std::vector<glm::vec2> points;
        bool crosses;
    };
    // In the last case the vertex (1, 0) only touches the edge from (0, 0) to (2, 0); that counts
    // as crossing too.
    const Case cases[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, false},
        {"bow tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, true},
        {"triangle", {{0, 0}, {1, 0}, {0, 1}}, false},
        {"concave L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, false},
        {"vertex on far edge", {{0, 0}, {2, 0}, {2, 2}, {1, 0}, {0, 2}}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(LevelGeometry::SelfIntersects(c.points), c.crosses) << c.name;
}

TEST(LevelGeometryTest, RotatedEllipseContainmentAndBounds) {
    const Shape e = Ellipse({1, 1}, {2, 0.5f}, 90.0f);  // long axis now vertical
    // Turned by 90 degrees about (1, 1), the shape reaches from 0.5 to 1.5 in x and from -1 to 3
    // in y.
    EXPECT_TRUE(LevelGeometry::Contains(e, {1, 2.9f}));
    EXPECT_FALSE(LevelGeometry::Contains(e, {2.9f, 1}));
    const Bounds2 b = LevelGeometry::BoundsOf(e);
    EXPECT_NEAR(b.lower.x, 0.5f, 1e-4f);
    EXPECT_NEAR(b.upper.y, 3.0f, 1e-4f);
}

TEST(LevelGeometryTest, DistanceIsZeroInsideAndToTheOutlineOutside) {
    const Shape sq = Polygon({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    EXPECT_FLOAT_EQ(LevelGeometry::Distance(sq, {1, 1}), 0.0f);
    EXPECT_NEAR(LevelGeometry::Distance(sq, {3, 1}), 1.0f, 1e-5f);
    EXPECT_NEAR(LevelGeometry::Distance(sq, {3, 3}), std::sqrt(2.0f), 1e-5f);
    // An ellipse's outline is a fine polygon; its distance error stays far below the clearance.
    EXPECT_NEAR(LevelGeometry::Distance(Ellipse({0, 0}, {1, 1}), {2, 0}), 1.0f, 0.01f);
}

TEST(LevelGeometryTest, CentreOfPolygonIsItsAreaCentroid) {
    // An L made of a 2x1 bar and a 1x1 block on its left end.
    const Shape l = Polygon({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    // The bar (area 2, centre (1, 0.5)) and the block (area 1, centre (0.5, 1.5)) give (2 * 1 +
    // 0.5) / 3 = 5/6 for x and (2 * 0.5 + 1.5) / 3 = 5/6 for y. Averaging the six corners would
    // give (1, 1) and fail.
    const glm::vec2 c = LevelGeometry::Centre(l);
    EXPECT_NEAR(c.x, 5.0f / 6.0f, 1e-5f);
    EXPECT_NEAR(c.y, 5.0f / 6.0f, 1e-5f);
}
