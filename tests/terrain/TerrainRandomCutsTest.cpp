// Long random digs through a real terrain, checked against the whole-grid result.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "platform/PolygonClipper.h"
#include "terrain/CircleClipper.h"
#include "terrain/DestructibleTerrain.h"
#include "terrain/TerrainFixture.h"
#include "terrain/TerrainShapes.h"

using namespace Engine;

namespace {

class TerrainRandomCutsTest : public TerrainTesting::TerrainTest,
                              public ::testing::WithParamInterface<unsigned> {};

double BlockArea(const DestructibleBlock& block) {
    long double twice = 0;
    for (const auto& p : block.Polygons()) twice += TerrainShapes::TwiceArea(p);
    return static_cast<double>(twice) / 2.0;
}

}  // namespace

TEST_P(TerrainRandomCutsTest, GroundLosesExactlyTheCutAreaAndStaysWellFormed) {
    constexpr int kColumns = 8, kRows = 12;
    const Vec3 origin(-3.0f, 2.0f, 0.0f);
    DestructibleTerrain* terrain = MakeTerrain(kColumns, kRows, 1.0f, origin);
    GameObject* digger = Runtime::CreateObject("digger");
    auto* clipper = digger->AddComponent<CircleClipper>();
    ASSERT_EQ(clipper->terrain, terrain);

    std::mt19937 rng(GetParam());
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<Path> expected = {TerrainShapes::Rect(0, 0, kColumns * S, kRows * S)};
    auto cutExpected = [&](const Path& clip) {
        std::vector<Path> next;
        for (const auto& region : PolygonClipper::Difference(expected, clip)) {
            next.push_back(region.outer);
            next.insert(next.end(), region.holes.begin(), region.holes.end());
        }
        expected = std::move(next);
    };

    // A wandering tunnel that now and then starts afresh somewhere else, partly off the grid.
    Vec2 local(4.0f, 6.0f);
    float heading = 0.0f;
    clipper->Clip(Vec2(origin) + local);
    cutExpected(clipper->vertices);
    for (int cut = 0; cut < 300; ++cut) {
        if (unit(rng) < 0.04f) {
            local = Vec2(unit(rng) * (kColumns + 2) - 1, unit(rng) * (kRows + 2) - 1);
            clipper->Clip(Vec2(origin) + local);
        } else {
            heading += (unit(rng) - 0.5f) * 1.5f;
            local += 0.3f * Vec2(std::cos(heading), std::sin(heading));
            if (local.x < -0.5f || local.x > kColumns + 0.5f) heading = 3.1415927f - heading;
            if (local.y < -0.5f || local.y > kRows + 0.5f) heading = -heading;
            clipper->ContinueClip(Vec2(origin) + local);
        }
        cutExpected(clipper->vertices);
    }

    double remaining = 0, expectedArea = 0;
    for (const auto* block : terrain->Blocks()) remaining += BlockArea(*block);
    for (const auto& p : expected) expectedArea += static_cast<double>(TerrainShapes::TwiceArea(p)) / 2.0;
    const double full = double(kColumns) * kRows * S * S;
    ASSERT_LT(expectedArea, 0.9 * full);  // the dig took a real share of the ground
    // Block-wise cutting rounds the points where cuts cross block edges, which the whole-grid
    // result does not have (about 1e5 square scaled units over the whole dig); a lost or
    // doubled sliver of 0.01 x 0.1 world units is 1e7.
    EXPECT_NEAR(remaining, expectedArea, 2e6) << "in world units: " << remaining / S / S;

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
                    const bool sharedVertical =
                        a.x == b.x && ((a.x == float(x) && x > 0) || (a.x == float(x + 1) && x + 1 < kColumns));
                    const bool sharedHorizontal =
                        a.y == b.y && ((a.y == float(y) && y > 0) || (a.y == float(y + 1) && y + 1 < kRows));
                    EXPECT_FALSE(sharedVertical || sharedHorizontal)
                        << "block " << x << "," << y << " segment (" << a.x << "," << a.y << ")-(" << b.x << "," << b.y << ")";
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, TerrainRandomCutsTest, ::testing::Values(1u, 2u, 3u));
