#include "terrain/DestructibleTerrain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <tuple>

#include "platform/PhysicsWorld.h"
#include "platform/PolygonClipper.h"
#include "terrain/CircleClipper.h"
#include "terrain/TerrainFixture.h"
#include "terrain/TerrainShapes.h"
#include "terrain/VectorEx.h"

using namespace Engine;
using TerrainTesting::ScriptedClip;

namespace {

class DestructibleTerrainTest : public TerrainTesting::TerrainTest {
protected:
    // A clip polygon around a terrain-local circle, with its bounds and an always-true overlap test.
    static ScriptedClip Round(Vec2 centre, float radius, int segments = 16) {
        ScriptedClip clip;
        for (int i = 0; i < segments; ++i) {
            const float t = -6.2831853f * i / segments;
            clip.polygon.push_back(VectorEx::ToVec2L(centre + radius * Vec2(std::cos(t), std::sin(t))));
        }
        clip.bounds = {centre - radius, centre + radius};
        return clip;
    }
};

}  // namespace

TEST_F(DestructibleTerrainTest, NewGridHasSquareBlocksWithCollidersOnlyOnTheOuterBorder) {
    DestructibleTerrain* terrain = MakeTerrain(10, 10);
    ASSERT_EQ(terrain->Blocks().size(), 100u);
    EXPECT_EQ(terrain->BlockSizeScaled(), S);
    EXPECT_FLOAT_EQ(terrain->Width(), 10.0f);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            const DestructibleBlock* block = terrain->Block(x, y);
            EXPECT_EQ(block->GetGameObject().Name(), "DestructableBlock");
            EXPECT_EQ(block->GetTransform().Parent(), &terrain->GetTransform());
            ASSERT_EQ(block->Polygons().size(), 1u);
            EXPECT_EQ(block->Polygons()[0],
                      TerrainShapes::Reversed(
                          {{(x + 1) * S, (y + 1) * S}, {(x + 1) * S, y * S}, {x * S, y * S}, {x * S, (y + 1) * S}}));
            const bool border = x == 0 || y == 0 || x == 9 || y == 9;
            const bool corner = (x == 0 || x == 9) && (y == 0 || y == 9);
            const auto& mesh = *block->GetMesh();
            // Four front vertices and two front triangles; side walls (four vertices, two
            // triangles per chain segment) only where a chain runs.
            const size_t segments = corner ? 2 : border ? 1 : 0;
            EXPECT_EQ(mesh.vertices.size(), 4 + 4 * segments) << x << "," << y;
            EXPECT_EQ(mesh.triangles.size(), 6 + 6 * segments) << x << "," << y;
            EXPECT_NEAR(FrontArea(*block), 1.0, 1e-6);
            // A corner's two sides may come as two chains: the run through the outline's first
            // point is not joined with the run ending at its last point.
            size_t colliderSegments = 0;
            for (const EdgeCollider* c : block->Colliders()) {
                colliderSegments += c->Points().size() - 1;
                for (Vec2 p : c->Points()) {
                    EXPECT_TRUE(p.x == 0 || p.x == 10 || p.y == 0 || p.y == 10) << p.x << "," << p.y;
                }
            }
            EXPECT_EQ(colliderSegments, segments) << x << "," << y;
            EXPECT_EQ(block->Colliders().empty(), !border);
        }
    }
}

TEST_F(DestructibleTerrainTest, ClipsOutsideTheGridChangeNothing) {
    DestructibleTerrain* terrain = MakeTerrain(4, 4);
    std::vector<unsigned> versions;
    for (auto* b : terrain->Blocks()) versions.push_back(b->GetMesh()->Version());
    const Vec2 outside[] = {{4.7f, 2}, {2, 4.7f}, {-1.7f, 2}, {2, -1.7f}};
    for (Vec2 c : outside) {
        ScriptedClip clip = Round(c, 0.6f);
        terrain->ExecuteClip(clip);
    }
    for (size_t i = 0; i < versions.size(); ++i) EXPECT_EQ(terrain->Blocks()[i]->GetMesh()->Version(), versions[i]);
}

TEST_F(DestructibleTerrainTest, BlocksFailingTheOverlapTestStayUntouched) {
    DestructibleTerrain* terrain = MakeTerrain(4, 4);
    ScriptedClip clip = Round({2.0f, 2.0f}, 0.6f);  // corner shared by four blocks
    clip.overlaps = [](Vec2 centre, float) { return !(centre.x == 1.5f && centre.y == 1.5f); };
    terrain->ExecuteClip(clip);
    EXPECT_NEAR(FrontArea(*terrain->Block(1, 1)), 1.0, 1e-6);
    EXPECT_LT(FrontArea(*terrain->Block(2, 2)), 0.95);
    EXPECT_LT(FrontArea(*terrain->Block(1, 2)), 0.95);
}

TEST_F(DestructibleTerrainTest, CutInsideOneBlockLeavesATunnelInItsFace) {
    DestructibleTerrain* terrain = MakeTerrain(3, 3);
    ScriptedClip clip = Round({1.5f, 1.5f}, 0.3f);
    terrain->ExecuteClip(clip);
    const DestructibleBlock* block = terrain->Block(1, 1);
    ASSERT_EQ(block->Polygons().size(), 2u);  // outer and hole
    const double holeArea = -static_cast<double>(TerrainShapes::TwiceArea(block->Polygons()[1])) / 2 / (double(S) * S);
    EXPECT_GT(holeArea, 0.25);
    EXPECT_NEAR(FrontArea(*block), 1.0 - holeArea, 1e-5);
    // No front triangle covers the hole's centre.
    const auto& m = *block->GetMesh();
    for (size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
        const Vec3 a = m.vertices[m.triangles[t]], b = m.vertices[m.triangles[t + 1]],
                   c = m.vertices[m.triangles[t + 2]];
        if (a.z != 0 || b.z != 0 || c.z != 0) continue;
        const Vec2 p(1.5f, 1.5f);
        auto side = [&](Vec3 u, Vec3 v) { return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x); };
        const float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
        EXPECT_FALSE((d1 < 0 && d2 < 0 && d3 < 0) || (d1 > 0 && d2 > 0 && d3 > 0)) << "triangle " << t / 3;
    }
    // The hole's rim has one closed collider; the block's own edges have none.
    ASSERT_EQ(block->Colliders().size(), 1u);
    const auto& rim = block->Colliders()[0]->Points();
    EXPECT_EQ(rim.front(), rim.back());
    EXPECT_EQ(rim.size(), 17u);
}

TEST_F(DestructibleTerrainTest, ACutOverGroundAlreadyDugLeavesTheBlockAsItIs) {
    DestructibleTerrain* terrain = MakeTerrain(3, 3);
    ScriptedClip first = Round({1.5f, 1.5f}, 0.3f);
    terrain->ExecuteClip(first);
    const DestructibleBlock* block = terrain->Block(1, 1);
    const unsigned version = block->GetMesh()->Version();
    const double area = FrontArea(*block);
    const struct {
        const char* what;
        ScriptedClip clip;
        bool changes;
    } cuts[] = {
        {"the same cut again", Round({1.5f, 1.5f}, 0.3f), false},
        {"a smaller cut inside the tunnel", Round({1.55f, 1.5f}, 0.15f), false},
        {"a cut reaching past the tunnel", Round({1.7f, 1.5f}, 0.3f), true},
    };
    for (const auto& c : cuts) {
        SCOPED_TRACE(c.what);
        ScriptedClip clip = c.clip;
        const unsigned before = block->GetMesh()->Version();
        terrain->ExecuteClip(clip);
        EXPECT_EQ(block->GetMesh()->Version() != before, c.changes);
    }
    EXPECT_NE(block->GetMesh()->Version(), version);
    EXPECT_LT(FrontArea(*block), area - 0.01);
}

TEST_F(DestructibleTerrainTest, BlockCutAwayCompletelyIsEmpty) {
    DestructibleTerrain* terrain = MakeTerrain(3, 3);
    ScriptedClip clip;
    clip.polygon = TerrainShapes::Reversed(TerrainShapes::Rect(0, 0, 3 * S, S + S / 2));
    clip.bounds = {{0, 0}, {3, 1.5f}};
    terrain->ExecuteClip(clip);
    Step();  // removed colliders go at the end of the frame
    for (int x = 0; x < 3; ++x) {
        const DestructibleBlock* block = terrain->Block(x, 0);
        EXPECT_TRUE(block->Polygons().empty());
        EXPECT_TRUE(block->GetMesh()->vertices.empty());
        EXPECT_TRUE(block->GetMesh()->triangles.empty());
        EXPECT_TRUE(block->Colliders().empty());
        EXPECT_TRUE(block->GetGameObject().GetComponents<EdgeCollider>().empty());
        EXPECT_NEAR(FrontArea(*terrain->Block(x, 1)), 0.5, 1e-6);
    }
}

TEST_F(DestructibleTerrainTest, TerrainOffsetAndBlockSizeScaleTheGrid) {
    DestructibleTerrain* terrain = MakeTerrain(4, 4, 0.5f, {10, -3, 7});
    EXPECT_EQ(terrain->GetPositionOffset(), Vec2(10, -3));
    EXPECT_EQ(terrain->BlockSizeScaled(), 50000);
    ScriptedClip clip = Round({1.25f, 0.75f}, 0.1f);  // inside block (2, 1)
    terrain->ExecuteClip(clip);
    EXPECT_EQ(terrain->Block(2, 1)->Polygons().size(), 2u);
    EXPECT_EQ(terrain->Block(1, 1)->Polygons().size(), 1u);
}

TEST_F(DestructibleTerrainTest, DugRimsCollideRightAway) {
    DestructibleTerrain* terrain = MakeTerrain(3, 3, 1.0f, {-1.5f, -1.5f, 0});
    ScriptedClip clip = Round({1.5f, 1.5f}, 0.4f);
    terrain->ExecuteClip(clip);
    RaycastHit hit;
    ASSERT_TRUE(PhysicsWorld::Instance().Raycast(Vec2(0, 0), Vec2(1, 0), 5, PhysicsLayers::kAll, &hit));
    EXPECT_NEAR(hit.distance, 0.4f, 0.01f);
    EXPECT_EQ(hit.collider->GetGameObject().Name(), "DestructableBlock");
}

TEST_F(DestructibleTerrainTest, NonFiniteClipsAreRefusedWithOneWarning) {
    DestructibleTerrain* terrain = MakeTerrain(3, 3);
    const float nan = std::nanf(""), inf = INFINITY;
    const ClipBounds bad[] = {{{nan, 0}, {1, 1}}, {{0, 0}, {inf, 1}}, {{-inf, -inf}, {1, 1}}};
    for (const ClipBounds& b : bad) {
        log.Clear();
        ScriptedClip clip = Round({1.5f, 1.5f}, 0.3f);
        clip.bounds = b;
        terrain->ExecuteClip(clip);
        EXPECT_EQ(log.Count("Clip refused", LogLevel::Warning), 1);
    }
    // Points that saturated on conversion are refused as well.
    log.Clear();
    ScriptedClip clip = Round({1.5f, 1.5f}, 0.3f);
    clip.polygon[3] = VectorEx::ToVec2L({inf, 1.0f});
    terrain->ExecuteClip(clip);
    EXPECT_EQ(log.Count("Clip refused", LogLevel::Warning), 1);
    EXPECT_EQ(terrain->Block(1, 1)->Polygons().size(), 1u);
}

TEST_F(DestructibleTerrainTest, HugeFiniteBoundsStayWithinTheGrid) {
    DestructibleTerrain* terrain = MakeTerrain(3, 3);
    ScriptedClip clip = Round({1.5f, 1.5f}, 0.3f);
    clip.bounds = {{-1e30f, -1e30f}, {1e30f, 1e30f}};
    int asked = 0;
    clip.overlaps = [&](Vec2, float) { return ++asked, false; };
    terrain->ExecuteClip(clip);
    EXPECT_EQ(asked, 9);
}

TEST_F(DestructibleTerrainTest, HoleThatThinningPushesOutOfItsOuterBecomesANotch) {
    DestructibleTerrain* terrain = MakeTerrain(1, 1, 4.0f);
    DestructibleBlock* block = terrain->Block(0, 0);
    // The outer's small bump at x = 3.1 is within tolerance and goes; the hole it wrapped
    // (x 2.9 .. 3.05) keeps its corners and would then stick out past x = 3.
    PolygonWithHoles region;
    region.outer = {{3 * S, 15 * S / 10},
                    {31 * S / 10, 2 * S},
                    {3 * S, 25 * S / 10},
                    {3 * S, 4 * S},
                    {0, 4 * S},
                    {0, 0},
                    {3 * S, 0}};
    region.holes = {TerrainShapes::Reversed(TerrainShapes::Rect(29 * S / 10, 19 * S / 10, 305 * S / 100, 21 * S / 10))};
    BlockSimplification::Inputs simplification = terrain->UpdateBlockBounds(0, 0);
    simplification.epsilon = 11 * S / 100;
    block->UpdateGeometryWithMoreVertices({region}, terrain->Width(), terrain->Height(), terrain->Depth(),
                                          simplification);

    long double twice = 0;
    for (const auto& outline : block->Polygons()) {
        twice += TerrainShapes::TwiceArea(outline);
        for (Vec2L p : outline) EXPECT_LE(p.x, 3 * S);  // nothing outside the thinned outer
    }
    EXPECT_NEAR(static_cast<double>(twice) / 2 / S / S, 12.0 - 0.1 * 0.2, 1e-6);
    EXPECT_NEAR(FrontArea(*block), 12.0 - 0.1 * 0.2, 1e-5);
}

// ---- Long random digs through a real terrain, checked against the whole-grid result ----

namespace {

// Seed, simplification tolerance in percent of the block size, and block size. Blocks larger
// than the cutter get tunnels wholly inside them (outlines with holes).
class TerrainRandomCutsTest : public TerrainTesting::TerrainTest,
                              public ::testing::WithParamInterface<std::tuple<unsigned, float, float>> {};

double BlockArea(const DestructibleBlock& block) {
    long double twice = 0;
    for (const auto& p : block.Polygons()) twice += TerrainShapes::TwiceArea(p);
    return static_cast<double>(twice) / 2.0;
}

}  // namespace

TEST_P(TerrainRandomCutsTest, GroundLosesExactlyTheCutAreaAndStaysWellFormed) {
    const auto [seed, epsilonPercent, blockSize] = GetParam();
    const int kColumns = static_cast<int>(8 / blockSize), kRows = static_cast<int>(12 / blockSize);
    const long long B = static_cast<long long>(blockSize * S);
    const Vec3 origin(-3.0f, 2.0f, 0.0f);
    DestructibleTerrain* terrain = MakeTerrain(kColumns, kRows, blockSize, origin, epsilonPercent);
    GameObject* digger = Runtime::CreateObject("digger");
    auto* clipper = digger->AddComponent<CircleClipper>();
    ASSERT_EQ(clipper->terrain, terrain);

    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<Path> expected = {TerrainShapes::Rect(0, 0, kColumns * B, kRows * B)};
    auto cutExpected = [&](const Path& clip) {
        std::vector<Path> next;
        for (const auto& region : PolygonClipper::Difference(expected, clip)) {
            next.push_back(region.outer);
            next.insert(next.end(), region.holes.begin(), region.holes.end());
        }
        expected = std::move(next);
    };

    int holes = 0;  // block states with a tunnel wholly inside, over the dig
    // A wandering tunnel that now and then starts afresh somewhere else, partly off the grid.
    Vec2 local(6.0f, 6.0f);  // inside a block even when blocks are large
    float heading = 0.0f;
    clipper->Clip(Vec2(origin) + local);
    cutExpected(clipper->vertices);
    for (int cut = 0; cut < 300; ++cut) {
        if (unit(rng) < 0.04f) {
            local = Vec2(unit(rng) * 10 - 1, unit(rng) * 14 - 1);
            clipper->Clip(Vec2(origin) + local);
        } else {
            heading += (unit(rng) - 0.5f) * 1.5f;
            local += 0.3f * Vec2(std::cos(heading), std::sin(heading));
            if (local.x < -0.5f || local.x > 8.5f) heading = 3.1415927f - heading;
            if (local.y < -0.5f || local.y > 12.5f) heading = -heading;
            clipper->ContinueClip(Vec2(origin) + local);
        }
        cutExpected(clipper->vertices);
        // Tunnels inside a block come and go as the dig wanders; fill them right when they exist.
        for (const auto* block : terrain->Blocks()) {
            bool hasHole = false;
            for (const auto& outline : block->Polygons()) hasHole |= TerrainShapes::TwiceArea(outline) < 0;
            if (!hasHole) continue;
            ++holes;
            EXPECT_NEAR(FrontArea(*block), BlockArea(*block) / S / S, 2e-4) << "after cut " << cut;
        }
    }

    double remaining = 0, expectedArea = 0;
    for (const auto* block : terrain->Blocks()) remaining += BlockArea(*block);
    for (const auto& p : expected) expectedArea += static_cast<double>(TerrainShapes::TwiceArea(p)) / 2.0;
    const double full = double(kColumns) * kRows * B * B;
    ASSERT_LT(expectedArea, 0.9 * full);  // the dig took a real share of the ground
    // Block-wise cutting rounds the points where cuts cross block edges, which the whole-grid
    // result does not have (about 1e5 square scaled units over the whole dig); a lost or
    // doubled sliver of 0.01 x 0.1 world units is 1e7. Simplification moves outlines by up to
    // its tolerance, so with it on the bound is that tolerance along both sides of the path.
    const double pathLength = 300 * 0.3;
    const double tolerance = epsilonPercent == 0.0f ? 2e6 : epsilonPercent / 100.0 * blockSize * 2 * pathLength * S * S;
    EXPECT_NEAR(remaining, expectedArea, tolerance) << "in world units: " << remaining / S / S;

    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            const DestructibleBlock& block = *terrain->Block(x, y);
            const Mesh& mesh = *block.GetMesh();
            for (const Vec3& v : mesh.vertices) {
                ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) << x << "," << y;
            }
            for (int i : mesh.triangles) ASSERT_TRUE(i >= 0 && size_t(i) < mesh.vertices.size());
            // The front face covers the block's ground.
            EXPECT_NEAR(FrontArea(block), BlockArea(block) / S / S, 2e-4) << "block " << x << "," << y;
            // No collider runs along an edge shared with a neighbouring block.
            for (const EdgeCollider* c : block.Colliders()) {
                const auto& pts = c->Points();
                for (size_t k = 0; k + 1 < pts.size(); ++k) {
                    const Vec2 a = pts[k], b = pts[k + 1];
                    const float left = float(x) * blockSize, right = float(x + 1) * blockSize;
                    const float bottom = float(y) * blockSize, top = float(y + 1) * blockSize;
                    const bool sharedVertical =
                        a.x == b.x && ((a.x == left && x > 0) || (a.x == right && x + 1 < kColumns));
                    const bool sharedHorizontal =
                        a.y == b.y && ((a.y == bottom && y > 0) || (a.y == top && y + 1 < kRows));
                    EXPECT_FALSE(sharedVertical || sharedHorizontal) << "block " << x << "," << y << " segment (" << a.x
                                                                     << "," << a.y << ")-(" << b.x << "," << b.y << ")";
                }
            }
        }
    }
    if (blockSize > 2.0f) {
        EXPECT_GT(holes, 0) << "large blocks should have tunnels inside them";
    }
}

INSTANTIATE_TEST_SUITE_P(Exact, TerrainRandomCutsTest,
                         ::testing::Combine(::testing::Values(1u, 2u, 3u), ::testing::Values(0.0f),
                                            ::testing::Values(1.0f, 4.0f)));
INSTANTIATE_TEST_SUITE_P(Simplified, TerrainRandomCutsTest,
                         ::testing::Combine(::testing::Values(4u, 5u), ::testing::Values(1.0f, 5.0f),
                                            ::testing::Values(1.0f, 4.0f)));
