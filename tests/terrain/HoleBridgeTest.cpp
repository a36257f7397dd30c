/*
 * Checks that an outline and its holes can be joined into one outline that ear clipping then fills
 * without covering the holes. Outer outlines run counter-clockwise and holes clockwise, so plain
 * sums of signed areas give the expected soil. Most cases go through one helper that merges,
 * reverses, triangulates and adds up the triangles. Hand-made shapes cover awkward layouts, and
 * seeded random cuts cover what the polygon clipper really produces.
 */
#include "terrain/HoleBridge.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/PolygonClipper.h"
#include "terrain/TerrainShapes.h"
#include "terrain/Triangulate.h"

using Engine::Vec2L;
using Engine::Vec3;
using namespace TerrainShapes;

namespace {

// Side of the test block in integer units. Halves and quarters are exact (S / 4 is 25000), while S
// / 3 truncates to 33333, so expected areas are taken from the outlines rather than from formulas.
constexpr long long S = 100000;

// Fills a region the way the block front face does: merged outline written in reverse
// (clockwise) and ear-clipped. Returns the covered area in scaled units squared.
double FilledArea(const Outline& outer, const std::vector<Outline>& holes, bool* allClockwise = nullptr) {
    const Outline merged = HoleBridge::Merge(outer, holes);
    std::vector<Vec3> v;
    // Reversing the merged outline turns its counter-clockwise order into the clockwise one that
    // the triangles are expected to keep.
    for (auto it = merged.rbegin(); it != merged.rend(); ++it) v.emplace_back(float(it->x), float(it->y), 0.0f);
    std::vector<int> tris;
    Triangulate::Execute(v, 0, static_cast<int>(v.size()), tris);
    double area = 0;
    // The flag starts true and one counter-clockwise triangle clears it. An empty triangulation
    // leaves it true, so callers must compare the area as well.
    if (allClockwise) *allClockwise = true;
    for (size_t t = 0; t < tris.size(); t += 3) {
        const Vec3 &a = v[tris[t]], &b = v[tris[t + 1]], &c = v[tris[t + 2]];
        // This is the cross product of two edges, negative for a clockwise triangle: (0,0), (0,1),
        // (1,0) gives -1 and so adds 0.5 to the area. Double is needed because products of
        // coordinates near 10^5 reach 10^10, beyond what float holds exactly.
        const double twice = (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
        if (twice > 0 && allClockwise) *allClockwise = false;
        // A triangle turned the wrong way lowers the sum, so a folded fill shows up as missing
        // area.
        area -= 0.5 * twice;
    }
    return area;
}

}  // namespace

TEST(HoleBridgeTest, MergedOutlineVisitsEveryPointAndDoublesTheBridgeEnds) {
    const Outline outer = Rect(0, 0, 10, 10);
    const Outline hole = Reversed(Rect(3, 3, 6, 6));
    const Outline merged = HoleBridge::Merge(outer, {hole});
    ASSERT_EQ(merged.size(), outer.size() + hole.size() + 2);
    // The hole's rightmost-lowest corner (6, 3) joins the outer's right side end (10, 10)
    // or (10, 0); either way the bridge ends appear twice.
    EXPECT_EQ(std::count(merged.begin(), merged.end(), Vec2L{6, 3}), 2);
    // The bridge is walked once in each direction and cancels out, leaving 100 - 9 = 91, or 182
    // when doubled.
    EXPECT_DOUBLE_EQ(static_cast<double>(TwiceArea(merged)), 2.0 * (100 - 9));
}

TEST(HoleBridgeTest, RegionsWithHolesAreFilledAroundThem) {
    struct Case {
        const char* name;
        Outline outer;
        std::vector<Outline> holes;
    };
    // The column's two holes end at the same x and the row's two holes start at the same y, so
    // ties in either coordinate are exercised.
    const Case cases[] = {
        {"no hole", Rect(0, 0, S, S), {}},
        {"one round hole", Rect(0, 0, S, S), {Circle(S / 2, S / 2, S / 4, 10, true)}},
        {"two holes side by side",
         Rect(0, 0, 4 * S, S),
         {Circle(S, S / 2, S / 3, 12, true), Circle(3 * S, S / 2, S / 3, 12, true)}},
        {"hole hidden behind a reflex corner",
         {{0, 0},
          {4 * S, 0},
          {4 * S, 4 * S},
          {2 * S, 4 * S},
          {2 * S + S / 2, 2 * S},
          {2 * S, S},
          {0, S},
          {0, 4 * S},
          {-S, 4 * S},
          {-S, 0}},
         {Reversed(Rect(S / 4, S / 4, S, 3 * S / 4))}},
        {"holes in a column sharing the ray height",
         Rect(0, 0, S, 3 * S),
         {Reversed(Rect(S / 4, S / 4, 3 * S / 4, 3 * S / 4)), Reversed(Rect(S / 4, 2 * S, 3 * S / 4, 5 * S / 2))}},
        {"holes in a row sharing the ray height",
         Rect(0, 0, 3 * S, S),
         {Reversed(Rect(S / 4, S / 4, 3 * S / 4, 3 * S / 4)), Reversed(Rect(2 * S, S / 4, 5 * S / 2, 3 * S / 4))}},
    };
    for (const Case& c : cases) {
        long double expected = TwiceArea(c.outer);
        // Hole areas are negative, so adding them subtracts the holes.
        for (const Outline& h : c.holes) expected += TwiceArea(h);
        bool clockwise = false;
        EXPECT_NEAR(FilledArea(c.outer, c.holes, &clockwise), static_cast<double>(expected) / 2, 1.0) << c.name;
        EXPECT_TRUE(clockwise) << c.name;
    }
}

TEST(HoleBridgeTest, RandomCutsInsideABlockAreFilledExactly) {
    std::mt19937 rng(1234);
    // Centres stay 0.15 S from the edges and radii below 0.12 S, so a cut keeps at least 0.03 S
    // from the border. Cuts may still overlap each other and merge into odd shapes.
    std::uniform_real_distribution<double> pos(0.15 * S, 0.85 * S);
    std::uniform_real_distribution<double> rad(0.03 * S, 0.12 * S);
    for (int trial = 0; trial < 200; ++trial) {
        std::vector<Engine::Path> ground = {Rect(0, 0, S, S)};
        // The trials cycle through one to four cuts, 50 trials of each.
        const int cuts = 1 + trial % 4;
        for (int k = 0; k < cuts; ++k) {
            const Outline clip = Circle(pos(rng), pos(rng), rad(rng), 10, true);
            std::vector<Engine::Path> next;
            for (const auto& region : Engine::PolygonClipper::Difference(ground, clip)) {
                // Outer outlines and holes go back into one flat list, the form in which the next
                // cut takes the ground.
                next.push_back(region.outer);
                next.insert(next.end(), region.holes.begin(), region.holes.end());
            }
            ground = std::move(next);
        }
        double expected = 0, filled = 0;
        // An empty clip removes nothing; the call serves to regroup the flat list into regions
        // with their own holes.
        for (const auto& region : Engine::PolygonClipper::Difference(ground, {})) {
            expected += Engine::PolygonClipper::SignedArea(region.outer);
            for (const auto& h : region.holes) expected += Engine::PolygonClipper::SignedArea(h);
            filled += FilledArea(region.outer, region.holes);
        }
        // Triangles are computed in float; a few square units of rounding on 10^10 is exact enough.
        EXPECT_NEAR(filled, expected, 1e-5 * S * S) << "trial " << trial;
    }
}

TEST(HoleBridgeTest, DegenerateHolesAreSkipped) {
    const Outline outer = Rect(0, 0, 10, 10);
    EXPECT_EQ(HoleBridge::Merge(outer, {{{5, 5}, {6, 6}}}), outer);
    // An outer outline of two points encloses nothing, so it keeps its two points and gains no
    // hole.
    EXPECT_EQ(HoleBridge::Merge({{0, 0}, {1, 1}}, {Reversed(Rect(3, 3, 6, 6))}).size(), 2u);
}
