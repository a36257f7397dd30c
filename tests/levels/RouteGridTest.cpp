/*
 * Checks RouteGrid against slow, direct recomputations of the same answers. Cases() supplies the
 * level and grid setups, and both tests run over all of them: one recomputes each cell from the
 * level's shapes, the other compares LineClear with a walk over every sample. That walk reads the
 * grid's own At and Sealed, so it relies on the cell test to show that those values are right.
 * Counters at the end of each run make sure the compared outcomes really occurred.
 */
#include "levels/RouteGrid.h"

#include "levels/LevelGeometry.h"
#include "levels/LevelLoader.h"

#include "LevelFixtures.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace Orvane::Maplewick::Levels;
using nlohmann::json;

namespace {

// A failed load is recorded but does not stop the test: the caller goes on with an empty level.
// The problem list is checked before its first entry is read, because a failure may come without
// one.
LevelDefinition Load(const json& j, const std::string& name) {
    auto r = LevelLoader::FromJson(j, name);
    EXPECT_TRUE(r.Ok()) << (r.problems.empty() ? "" : r.problems[0].ToString());
    return r.level.value_or(LevelDefinition{});
}

LevelDefinition LoadFile(const std::string& file) {
    auto r = LevelLoader::FromFile(LevelFixtures::LevelDir() + "/" + file, file);
    EXPECT_TRUE(r.Ok()) << file;
    return r.level.value_or(LevelDefinition{});
}

// Hazards of every kind where the grid's bookkeeping is easy to get wrong: next to the soil's
// border, rotated, concave, overlapping a pool or the finishing water's seal, and two water pools
// that overlap.
LevelDefinition Crowded() {
    json j = LevelFixtures::MinimalLevel();
    // The order matters, since a cell's value is built from its pool's index: 0, 1 and 3 are
    // water, 2 is poison and 4 is the finishing water.
    j["pools"] = json::parse(R"([
      { "kind": "Water", "ellipse": { "center": [0, -4], "radii": [1, 0.5] } },
      { "kind": "Water", "ellipse": { "center": [0.8, -4.2], "radii": [0.9, 0.6] } },
      { "kind": "Poison", "ellipse": { "center": [2.2, -6], "radii": [1.1, 0.4], "rotation": 35 } },
      { "kind": "Water", "ellipse": { "center": [2, -6.3], "radii": [1, 0.5] } },
      { "kind": "FinishWater", "ellipse": { "center": [0, -9], "radii": [1.5, 0.8] } }])");
    // The last rock is an L, so its bounding box holds soil that is not rock. The point (-1.5, -1)
    // lies in the box but 0.6 from the nearest edge: this rock blocks it at clearance 0.8 and not
    // at 0.5.
    j["rocks"] = json::parse(R"([
      { "ellipse": { "center": [-3.93, -7], "radii": [0.9, 0.5], "rotation": 70 } },
      { "ellipse": { "center": [2.9, -9.3], "radii": [0.3, 0.3] } },
      { "outline": [[-3, -2], [-1, -2], [-1, -1.6], [-2.6, -1.6], [-2.6, -0.4], [-3, -0.4]] }])");
    j["plantTraps"] = json::parse(R"([{ "position": [4.05, -10.55], "radius": 0.4 }])");
    return Load(j, "crowded.json");
}

// One level with the arguments for its RouteGrid. The cell size is a request: the tests read rows,
// columns and cell size back from the grid, so they also hold when it picks larger cells.
struct GridCase {
    std::string name;
    LevelDefinition level;
    float clearance;
    float cellSize;
    int maxCells;
};

std::vector<GridCase> Cases() {
    const LevelDefinition crowded = Crowded();
    const LevelDefinition deep = LoadFile("Scene36.json");
    return {
        {"crowded, fine", crowded, 0.8f, 0.1f, 120000},
        {"crowded, cells that do not divide the soil", crowded, 0.5f, 0.23f, 120000},
        {"crowded, grown to fit few cells", crowded, 0.8f, 0.1f, 700},
        {"deepest shipped level", deep, 0.8f, 0.1f, 120000},
    };
}

// Each cell on its own against every hazard and pool, as the grid is defined.
void ExpectCellsAsDefined(const GridCase& c) {
    const LevelDefinition& level = c.level;
    // The last argument is the soil border, and must equal the 0.25 used for isBlocked below.
    const RouteGrid grid(level, c.clearance, c.cellSize, c.maxCells, 0.25f);
    // True inside the shape or strictly closer than reach to its outline; the box only rejects far
    // points early. Distance is measured to the edges of Outline(shape, 64), not to an exact
    // curve, so a grid using another approximation could differ in cells right at the reach.
    auto near = [](const Shape& shape, glm::vec2 p, float reach) {
        const Bounds2 b = LevelGeometry::BoundsOf(shape);
        if (p.x < b.lower.x - reach || p.x > b.upper.x + reach || p.y < b.lower.y - reach || p.y > b.upper.y + reach)
            return false;
        if (LevelGeometry::Contains(shape, p)) return true;
        for (const OutlineEdge& e : LevelGeometry::Edges(LevelGeometry::Outline(shape, 64)))
            if (e.SquaredDistance(p) < reach * reach) return true;
        return false;
    };
    int blocked = 0;
    int sealed = 0;
    int water = 0;
    for (int j = 0; j < grid.Rows(); ++j) {
        for (int i = 0; i < grid.Columns(); ++i) {
            // The centre alone decides a cell, however much of its area a hazard covers.
            const glm::vec2 p = grid.CellCentre(i, j);
            const SoilGrid& soil = level.soil;
            bool isBlocked = p.x < soil.origin.x + 0.25f || p.x > soil.Right() - 0.25f || p.y < soil.origin.y + 0.25f ||
                             p.y > soil.Top() - 0.25f;
            for (const auto& pool : level.pools)
                isBlocked = isBlocked || (pool.kind == LiquidKind::Poison && near(pool.shape, p, c.clearance));
            for (const auto& rock : level.rocks) isBlocked = isBlocked || near(rock.shape, p, c.clearance);
            for (const auto& trap : level.plantTraps) {
                // Traps are true circles, so the distance to the rim is computed directly. In
                // Crowded(), radius 0.4 and clearance 0.8 block every centre less than 1.2 from
                // the trap.
                const glm::vec2 r{trap.radius, trap.radius};
                const Bounds2 b{trap.position - r, trap.position + r};
                isBlocked = isBlocked || (p.x >= b.lower.x - c.clearance && p.x <= b.upper.x + c.clearance &&
                                          p.y >= b.lower.y - c.clearance && p.y <= b.upper.y + c.clearance &&
                                          glm::length(p - trap.position) - trap.radius < c.clearance);
            }
            int expected = isBlocked ? RouteGrid::Blocked : RouteGrid::Open;
            bool isSealed = false;
            // A blocked cell is never sealed and carries no pool number, even when its centre lies
            // in a pool.
            if (!isBlocked) {
                for (const auto& pool : level.pools)
                    isSealed =
                        isSealed || (pool.kind == LiquidKind::FinishWater && near(pool.shape, p, RouteGrid::SealReach));
                // The first pool in list order wins. In Crowded(), (0.5, -4.1) lies in water pools
                // 0 and 1, and the expected value is 1, from pool 0.
                for (size_t k = 0; k < level.pools.size() && expected == RouteGrid::Open; ++k) {
                    const auto& pool = level.pools[k];
                    if (pool.kind == LiquidKind::Poison || !LevelGeometry::Contains(pool.shape, p)) continue;
                    // Water pool k gives 1 + k and finishing pool k gives -2 - k, so the sign
                    // tells the kinds apart: in Crowded(), pool 3 gives 4 and pool 4 gives -6.
                    expected = pool.kind == LiquidKind::Water ? 1 + static_cast<int>(k) : -2 - static_cast<int>(k);
                }
            }
            // A failed ASSERT leaves only this helper, so the remaining cases still run.
            ASSERT_EQ(grid.At(i, j), expected) << c.name << " cell " << i << "," << j;
            ASSERT_EQ(grid.Sealed(i, j), isSealed) << c.name << " cell " << i << "," << j;
            ASSERT_EQ(grid.Passable(grid.Index(i, j), true), !isBlocked) << c.name;
            ASSERT_EQ(grid.Passable(grid.Index(i, j), false), !isBlocked && !isSealed) << c.name;
            blocked += isBlocked;
            sealed += isSealed;
            water += RouteGrid::IsWater(expected);
        }
    }
    // Without these, a grid lacking one kind of cell would pass with that rule never exercised.
    EXPECT_GT(blocked, 0) << c.name;
    EXPECT_GT(sealed, 0) << c.name;
    EXPECT_GT(water, 0) << c.name;
}

// Every sample, half a cell apart, looked at one by one.
bool SampledLineClear(const RouteGrid& grid, glm::vec2 a, glm::vec2 b, bool allowFinish) {
    // With cells of 0.1, a line of length 0.32 gives 6.4, rounded up to 7 steps and 8 samples. At
    // least one step is kept so that a line of no length does not divide by zero.
    const int n = std::max(1, static_cast<int>(std::ceil(glm::length(b - a) / (grid.CellSize() * 0.5f))));
    for (int k = 0; k <= n; ++k) {
        const glm::vec2 p = a + (b - a) * (static_cast<float>(k) / static_cast<float>(n));
        int i = 0;
        int j = 0;
        // CellOf comes first: a sample off the grid makes the line not clear, and i and j are not
        // used then.
        if (!grid.CellOf(p, i, j) || grid.At(i, j) == RouteGrid::Blocked || (!allowFinish && grid.Sealed(i, j)))
            return false;
    }
    return true;
}

}  // namespace

TEST(RouteGridTest, CellsHoldWhatTheirCentresAreNear) {
    for (const GridCase& c : Cases()) ExpectCellsAsDefined(c);
}

// The line test skips samples where the grid is free all around; it must answer exactly as
// looking at every sample does, on long and short lines, lines that leave the grid, lines along
// the axes and lines of no length.
TEST(RouteGridTest, LineTestAgreesWithLookingAtEverySample) {
    for (const GridCase& c : Cases()) {
        const RouteGrid grid(c.level, c.clearance, c.cellSize, c.maxCells, 0.25f);
        const SoilGrid& soil = c.level.soil;
        // The fixed seed, renewed for each case, makes a failing line reproducible.
        std::mt19937 random(7);
        // Reaching half a unit past the soil makes some lines start or end outside it.
        std::uniform_real_distribution<float> x(soil.origin.x - 0.5f, soil.Right() + 0.5f);
        std::uniform_real_distribution<float> y(soil.origin.y - 0.5f, soil.Top() + 0.5f);
        std::uniform_real_distribution<float> offset(-3.0f, 3.0f);
        int clear = 0;
        int notClear = 0;
        for (int n = 0; n < 4000; ++n) {
            const glm::vec2 a{x(random), y(random)};
            glm::vec2 b;
            switch (n % 5) {
                case 0:
                    b = {x(random), y(random)};
                    break;
                case 1:
                    b = a + glm::vec2{offset(random), offset(random)};
                    break;
                case 2:
                    b = a + glm::vec2{offset(random), 0.0f};
                    break;
                case 3:
                    b = a + glm::vec2{0.0f, offset(random) * 4.0f};
                    break;
                default:
                    // Here n ends in 4 or 9. Odd n gives a line of no length, even n one of at
                    // most 0.15 along each axis.
                    b = n % 2 ? a : a + glm::vec2{offset(random), offset(random)} * 0.05f;
                    break;
            }
            for (bool allowFinish : {false, true}) {
                const bool expected = SampledLineClear(grid, a, b, allowFinish);
                ASSERT_EQ(grid.LineClear(a, b, allowFinish), expected)
                    << c.name << ": (" << a.x << ", " << a.y << ") to (" << b.x << ", " << b.y << ")"
                    << (allowFinish ? " with" : " without") << " the finishing water";
                (expected ? clear : notClear) += 1;
            }
        }
        // Each case yields 8000 answers, two per line, and both outcomes must be well represented.
        EXPECT_GT(clear, 1000) << c.name;
        EXPECT_GT(notClear, 1000) << c.name;
    }
}
