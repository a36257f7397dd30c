#include "terrain/CutShape.h"

#include <gtest/gtest.h>

#include "terrain/VectorEx.h"

using Engine::TouchPhase;
using Engine::Vec2;
using Terrain::CutShape;
using Terrain::TouchLineOverlapCheck;

TEST(CutShapeTest, EachKindAnswersBoundsAndBlockOverlapTheSameWayForEveryCutter) {
    const CutShape circle = CutShape::ForPhase(TouchPhase::Began, {2, 2}, {9, 9}, 0.6f, {});
    const TouchLineOverlapCheck line({1, 1}, {4, 1});
    const CutShape capsule = CutShape::ForPhase(TouchPhase::Moved, {4, 1}, {1, 1}, 0.6f, line);
    const CutShape none = CutShape::ForPhase(TouchPhase::Stationary, {2, 2}, {1, 1}, 0.6f, line);
    EXPECT_EQ(circle.GetKind(), CutShape::Kind::Circle);
    EXPECT_EQ(capsule.GetKind(), CutShape::Kind::Capsule);
    EXPECT_EQ(none.GetKind(), CutShape::Kind::None);

    struct BoundsCase {
        const CutShape* shape;
        Vec2 lower, upper;
    };
    for (const BoundsCase& c : {BoundsCase{&circle, {1.4f, 1.4f}, {2.6f, 2.6f}},
                                BoundsCase{&capsule, {0.4f, 0.4f}, {4.6f, 1.6f}}, BoundsCase{&none, {0, 0}, {0, 0}}}) {
        const ClipBounds b = c.shape->Bounds();
        EXPECT_NEAR(b.lowerPoint.x, c.lower.x, 1e-5f);
        EXPECT_NEAR(b.lowerPoint.y, c.lower.y, 1e-5f);
        EXPECT_NEAR(b.upperPoint.x, c.upper.x, 1e-5f);
        EXPECT_NEAR(b.upperPoint.y, c.upper.y, 1e-5f);
    }

    struct OverlapCase {
        const CutShape* shape;
        Vec2 block;
        bool touched;
    };
    const OverlapCase cases[] = {
        {&circle, {2.9f, 2.0f}, true},
        // A block on the diagonal whose nearest corner lies 0.71 from the centre: a true circle
        // test would skip it, the per-axis test keeps it (0.4 + 0.5 reach on both axes).
        {&circle, {3.0f, 3.0f}, true},
        {&circle, {3.2f, 2.0f}, false},
        {&capsule, {2.5f, 2.5f}, true},   // 1.5 from the line, within the margin 0.6 + 1 / 0.505
        {&capsule, {2.5f, 4.0f}, false},  // 3.0 from the line: past the margin of 2.58
        {&none, {2.0f, 2.0f}, false},
    };
    for (const OverlapCase& c : cases)
        EXPECT_EQ(c.shape->OverlapsBlock(c.block, 1.0f), c.touched) << c.block.x << "," << c.block.y;

    EXPECT_EQ(circle.Polygon(10).size(), 10u);
    EXPECT_EQ(capsule.Polygon(10).size(), 12u);
    EXPECT_TRUE(none.Polygon(10).empty());
    EXPECT_TRUE(circle.Polygon(0).empty());
}

TEST(CutShapeTest, ACapsuleWithoutADivisorTestsEveryBlock) {
    // A line left at its defaults has no direction and a zero divisor: its margin is unbounded.
    const CutShape capsule = CutShape::Capsule({1, 1}, {2, 1}, 0.6f, TouchLineOverlapCheck());
    EXPECT_TRUE(capsule.OverlapsBlock({50, 50}, 1.0f));
    // The same with a divisor that is not a number (two equal ends).
    const CutShape point = CutShape::Capsule({1, 1}, {1, 1}, 0.6f, TouchLineOverlapCheck({1, 1}, {1, 1}));
    EXPECT_TRUE(point.OverlapsBlock({50, 50}, 1.0f));
}
