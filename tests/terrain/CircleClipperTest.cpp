/*
 * Checks the cutters that remove circles and capsules from a 5 x 5 block terrain. Clip cuts a
 * circle and stores its centre; ContinueClip joins that point to a new one, so it depends on an
 * earlier cut. The tests compare the polygon, the bounds and the block overlap test with the front
 * area left in single blocks. The root head and startup variants are checked for where and when
 * they cut.
 */
#include "terrain/CircleClipper.h"

#include <gtest/gtest.h>

#include <cmath>

#include "terrain/RootHeadCircleClipper.h"
#include "terrain/StartupCircleClipper.h"
#include "terrain/TerrainFixture.h"
#include "terrain/VectorEx.h"

using namespace Engine;

namespace {

class CircleClipperTest : public TerrainTesting::TerrainTest {
protected:
    // The terrain is made before the clipper, which is never handed it here, yet is expected to
    // hold it in its terrain field.
    void SetUp() override {
        TerrainTest::SetUp();
        terrain = MakeTerrain(5, 5, 1.0f, {1, 1, 0});
        clipper = Runtime::CreateObject("digger")->AddComponent<CircleClipper>();
    }
    // Clipper vertices are scaled integers relative to the terrain, whose origin is at (1, 1);
    // this turns them back into world positions.
    static Vec2 World(Vec2L p) { return VectorEx::ToVec2(p) + Vec2(1, 1); }
    DestructibleTerrain* terrain = nullptr;
    CircleClipper* clipper = nullptr;
};

}  // namespace

TEST_F(CircleClipperTest, ClipCutsATenSidedCircleAndTouchesOnlyNearBlocks) {
    EXPECT_EQ(clipper->terrain, terrain);
    EXPECT_FLOAT_EQ(clipper->radius, 0.6f);
    clipper->Clip({3.5f, 3.5f});  // centre of block (2, 2)
    ASSERT_EQ(clipper->vertices.size(), 10u);
    // The stored centre is relative to the terrain: (3.5, 3.5) - (1, 1) = (2.5, 2.5).
    EXPECT_EQ(clipper->clipPosition, Vec2(2.5f, 2.5f));
    const Vec2 first = World(clipper->vertices[0]);
    EXPECT_NEAR(first.x, 3.5f, 1e-4f);
    EXPECT_NEAR(first.y, 2.9f, 1e-4f);  // straight below
    const Vec2 second = World(clipper->vertices[1]);
    EXPECT_LT(second.x, first.x);  // clockwise: on to the left
    for (Vec2L p : clipper->vertices) EXPECT_NEAR(glm::distance(World(p), Vec2(3.5f, 3.5f)), 0.6f, 1e-4f);

    struct Case {
        Vec2 centre;
        bool touched;
    };
    // Block centres are relative to the terrain too. A block is touched when it lies within 0.6 +
    // 0.5 = 1.1 on both axes, so (3.5, 3.5), off by 1 on each, counts, while (4.5, 2.5), off by 2,
    // does not. The test may keep a block the circle never reaches: that diagonal neighbour's
    // nearest corner is 0.71 away, and its area stays whole.
    const Case cases[] = {{{2.5f, 2.5f}, true},  {{3.5f, 2.5f}, true},  {{3.5f, 3.5f}, true},
                          {{4.5f, 2.5f}, false}, {{2.5f, 0.5f}, false}, {{0.5f, 0.5f}, false}};
    for (const Case& c : cases) EXPECT_EQ(clipper->CheckBlockOverlapping(c.centre, 1.0f), c.touched) << c.centre.x;
    // Radius 0.6 reaches past all four sides of the unit block: four corner pieces are left.
    EXPECT_EQ(terrain->Block(2, 2)->Polygons().size(), 4u);
    EXPECT_LT(FrontArea(*terrain->Block(2, 2)), 0.1);
    EXPECT_LT(FrontArea(*terrain->Block(3, 2)), 0.99);
    EXPECT_NEAR(FrontArea(*terrain->Block(1, 1)), 1.0, 1e-6);  // diagonal neighbour: tested, not cut
}

TEST_F(CircleClipperTest, ContinueClipCutsACapsuleFromThePreviousPoint) {
    clipper->Clip({2.0f, 2.0f});
    clipper->ContinueClip({4.0f, 2.0f});  // moving right (+x)
    // Two half circles of six points each: vertices 0 to 5 lie round the previous end and 6 to 11
    // round the new one. The outline starts on the right-hand side of the travel direction, at y =
    // 2 - 0.6 = 1.4.
    ASSERT_EQ(clipper->vertices.size(), 12u);
    const Vec2 first = World(clipper->vertices[0]);
    const Vec2 seventh = World(clipper->vertices[6]);
    EXPECT_NEAR(glm::distance(first, Vec2(2, 2)), 0.6f, 1e-4f);
    EXPECT_NEAR(first.y, 1.4f, 1e-4f);  // right-hand side of the travel direction
    EXPECT_NEAR(glm::distance(seventh, Vec2(4, 2)), 0.6f, 1e-4f);
    EXPECT_NEAR(seventh.y, 2.6f, 1e-4f);  // left-hand side
    EXPECT_EQ(clipper->_previousClipPos, Vec2(3, 1));
    // Bounds of a capsule span both ends.
    clipper->_previousClipPos = {1, 2};
    // With ends (3, 1) and (1, 2), each bound must take its coordinates from different ends: the
    // lower one is (1 - 0.6, 1 - 0.6) and the upper one (3 + 0.6, 2 + 0.6).
    const ClipBounds b = clipper->GetBounds();
    EXPECT_NEAR(b.lowerPoint.x, 0.4f, 1e-5f);
    EXPECT_NEAR(b.lowerPoint.y, 0.4f, 1e-5f);
    EXPECT_NEAR(b.upperPoint.x, 3.6f, 1e-5f);
    EXPECT_NEAR(b.upperPoint.y, 2.6f, 1e-5f);
    // The tunnel joins: the block between the two ends lost its middle band.
    EXPECT_NEAR(FrontArea(*terrain->Block(2, 0)), 1.0 - 0.6, 0.05);
}

TEST_F(CircleClipperTest, CapsuleMarginFollowsTheTravelDirection) {
    struct Case {
        Vec2 d;
        float dividend;
    };
    // The cosine is taken of the angle between the travel direction and the nearest block
    // diagonal. Along an axis that is 45 degrees, giving about 0.505. For (1, 0.5) it is 45 -
    // 26.57 = 18.43 degrees, or 0.3217506 radians, giving about 0.678. The block size is divided
    // by this value, so a smaller one widens the margin.
    const float c45 = std::cos(0.7853982f) * 0.71428573f;
    const Case cases[] = {
        {{1, 0}, c45},                                     // right: -angle
        {{-1, 0}, c45},                                    // left: angle
        {{0, 1}, c45},                                     // d.x / d.y = 0: -angle
        {{1, 0.5f}, std::cos(0.3217506f) * 0.71428573f},   // positive ratio: -angle
        {{-1, 0.5f}, std::cos(0.3217506f) * 0.71428573f},  // negative ratio: angle
    };
    for (const Case& c : cases) {
        const Terrain::TouchLineOverlapCheck line({2, 2}, Vec2(2, 2) + c.d);
        EXPECT_NEAR(line.dividend, c.dividend, 1e-5f) << c.d.x << "," << c.d.y;
        EXPECT_NEAR(line.GetDistance(Vec2(2, 2) + 3.0f * c.d), 0.0f, 1e-5f);
    }
    // A vertical line has no x difference to divide by, yet must still give 90 degrees. The point
    // at y = 7 lies past the end at y = 2, so the distance is to the endless line and not to the
    // segment.
    const Terrain::TouchLineOverlapCheck up({0, 0}, {0, 2});
    EXPECT_NEAR(up.angle, 90.0f, 1e-4f);
    EXPECT_NEAR(up.GetDistance({0.5f, 7}), 0.5f, 1e-6f);
}

TEST_F(CircleClipperTest, OtherModesReportNothing) {
    clipper->Clip({2, 2});
    // The phase picks the shape. With neither a circle nor a capsule selected, the bounds collapse
    // to zero and a block that the last circle did reach is no longer reported.
    clipper->touchPhase = TouchPhase::Stationary;
    const ClipBounds b = clipper->GetBounds();
    EXPECT_EQ(b.lowerPoint, Vec2(0, 0));
    EXPECT_EQ(b.upperPoint, Vec2(0, 0));
    EXPECT_FALSE(clipper->CheckBlockOverlapping({1.5f, 1.5f}, 1.0f));
}

TEST_F(CircleClipperTest, ZeroLengthAndNonFiniteCutsAreRefused) {
    clipper->Clip({2.5f, 2.5f});
    // A copy taken before the refused cuts. Together with the mesh version it shows that a refusal
    // neither changes the polygons nor rebuilds the mesh.
    const auto before = terrain->Block(1, 1)->Polygons();
    const unsigned version = terrain->Block(1, 1)->GetMesh()->Version();
    struct Case {
        const char* name;
        std::function<void()> cut;
    };
    const float nan = std::nanf("");
    const Case cases[] = {
        {"same point",
         [&] {
             clipper->ContinueClip({2.5f, 2.5f});
         }},
        {"NaN capsule end",
         [&] {
             clipper->ContinueClip({nan, 2.5f});
         }},
        {"infinite circle",
         [&] {
             clipper->Clip({2.5f, INFINITY});
         }},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the count of one belongs to that cut alone.
        log.Clear();
        c.cut();
        EXPECT_EQ(log.Count("Clip refused", LogLevel::Warning), 1) << c.name;
        EXPECT_EQ(terrain->Block(1, 1)->GetMesh()->Version(), version) << c.name;
        EXPECT_EQ(terrain->Block(1, 1)->Polygons(), before) << c.name;
    }
    // The tunnel goes on from the last good point.
    clipper->ContinueClip({3.5f, 2.5f});
    EXPECT_EQ(clipper->vertices.size(), 12u);
    // The capsule starts at x = 2.5, the centre of the only accepted cut. Had a refused NaN or
    // infinite point been stored, this tunnel would start from it.
    EXPECT_NEAR(World(clipper->vertices[0]).x, 2.5f, 1e-4f);
}

TEST_F(CircleClipperTest, RootHeadClipperParksAwayAndCutsWhereItIsMoved) {
    auto* head = Runtime::CreateObject("head")->AddComponent<RootHeadCircleClipper>();
    Testing::PlayedLevel().tipClipper.Set(head);
    EXPECT_EQ(Testing::PlayedLevel().tipClipper.Get(), head);
    // The head waits far outside the terrain until it is moved, so it has no blocks near it before
    // then.
    EXPECT_EQ(head->GetTransform().Position(), Vec3(500, 500, 500));
    head->GetTransform().SetPosition({4.5f, 2.5f, 0});
    head->Clip();
    EXPECT_EQ(head->clipPosition, Vec2(3.5f, 1.5f));
    EXPECT_EQ(terrain->Block(3, 1)->Polygons().size(), 4u);
    EXPECT_LT(FrontArea(*terrain->Block(3, 1)), 0.1);
    // Zero and negative segment counts must both give an empty outline instead of a division by
    // zero or a negative size.
    head->segmentCount = 0;
    EXPECT_TRUE(head->GetVertices().empty());
    head->segmentCount = -3;
    EXPECT_TRUE(head->GetVertices().empty());
}

TEST_F(CircleClipperTest, StartupClipperCutsOnceWhenFirstActive) {
    Runtime::BeginBatch();  // content values are in place before the component wakes
    GameObject* spot = Runtime::CreateObject("start hole");
    spot->GetTransform().SetPosition({1.5f, 4.5f, 0});
    spot->AddComponent<StartupCircleClipper>()->diameter = 0.4f;
    Runtime::EndBatch();
    // Waking alone does not cut: the block is still whole after the batch ends, and the hole
    // appears with the first step.
    EXPECT_NEAR(FrontArea(*terrain->Block(0, 3)), 1.0, 1e-6);
    Step();
    const double area = FrontArea(*terrain->Block(0, 3));
    // A 10-gon is ten triangles of 0.5 x r x r x sin(36 degrees). With r = 0.2, half the diameter,
    // that is about 0.118, so about 0.882 of the block is left.
    EXPECT_NEAR(area, 1.0 - 5 * 0.2 * 0.2 * std::sin(0.6283185), 1e-4);  // 10-gon of radius 0.2
    Step(3);
    EXPECT_DOUBLE_EQ(FrontArea(*terrain->Block(0, 3)), area);
}
