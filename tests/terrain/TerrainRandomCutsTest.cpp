// Long random digs through a real terrain, checked against the whole-grid result.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <tuple>

#include "platform/PolygonClipper.h"
#include "terrain/CircleClipper.h"
#include "terrain/DestructibleTerrain.h"
#include "terrain/TerrainFixture.h"
#include "terrain/TerrainShapes.h"

using namespace Engine;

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
    const double tolerance =
        epsilonPercent == 0.0f ? 2e6 : epsilonPercent / 100.0 * blockSize * 2 * pathLength * S * S;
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
                    EXPECT_FALSE(sharedVertical || sharedHorizontal)
                        << "block " << x << "," << y << " segment (" << a.x << "," << a.y << ")-(" << b.x << "," << b.y << ")";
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
