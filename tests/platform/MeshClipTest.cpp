/*
 * Cuts a two-triangle rectangle with MeshClip::Below and checks the remaining area, the colour at
 * the cut and the depth. Measuring area keeps the tests independent of how the clipper splits
 * triangles or orders vertices.
 */
#include "platform/MeshClip.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Takes half the absolute cross product in x and y, so winding does not matter. The indices must
// be valid, and an empty mesh gives 0.
float Area(const MeshItem& m) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const glm::vec3 a = m.positions[m.indices[i]];
        const glm::vec3 b = m.positions[m.indices[i + 1]];
        const glm::vec3 c = m.positions[m.indices[i + 2]];
        area += 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    return area;
}

// A 2 x 4 rectangle from y = 0 to y = 4, colour black at the bottom and white at the top.
MeshItem Column() {
    MeshItem m;
    m.positions = {{0, 0, 0}, {2, 0, 0}, {2, 4, 0}, {0, 4, 0}};
    m.colors = {glm::vec4(0, 0, 0, 1), glm::vec4(0, 0, 0, 1), glm::vec4(1), glm::vec4(1)};
    m.indices = {0, 1, 2, 0, 2, 3};
    m.depth = 3.0f;
    return m;
}

TEST(MeshClipTest, KeepsTheAreaBelowTheLevel) {
    struct Case {
        float level;
        float area;
    };
    // The column is 2 wide, so the area is 2 * level from 0 to 4, nothing below that and 8 above.
    for (const Case c : {Case{-1.0f, 0.0f}, Case{0.0f, 0.0f}, Case{1.0f, 2.0f}, Case{3.0f, 6.0f}, Case{4.0f, 8.0f},
                         Case{9.0f, 8.0f}}) {
        const MeshItem cut = MeshClip::Below(Column(), c.level);
        EXPECT_NEAR(Area(cut), c.area, 1e-4f) << "level " << c.level;
        for (const glm::vec3& p : cut.positions) {
            EXPECT_LE(p.y, c.level + 1e-5f);
        }
    }
}

TEST(MeshClipTest, InterpolatesColourAtTheCutAndKeepsDepth) {
    const MeshItem cut = MeshClip::Below(Column(), 1.0f);
    EXPECT_FLOAT_EQ(cut.depth, 3.0f);
    bool sawCut = false;
    for (std::size_t i = 0; i < cut.positions.size(); ++i) {
        if (std::abs(cut.positions[i].y - 1.0f) < 1e-5f) {
            // The cut at y = 1 is a quarter of the way from black to white. Without sawCut the
            // test would pass if no vertex lay on the cut.
            EXPECT_NEAR(cut.colors[i].r, 0.25f, 1e-5f);
            sawCut = true;
        }
    }
    EXPECT_TRUE(sawCut);
}

TEST(MeshClipTest, BadIndicesAreSkipped) {
    MeshItem m = Column();
    // Index 9 is past the four vertices, which leaves only the triangle 0, 2, 3 with area 4.
    m.indices = {0, 1, 9, 0, 2, 3};
    EXPECT_NEAR(Area(MeshClip::Below(m, 10.0f)), 4.0f, 1e-4f);
}

}  // namespace
}  // namespace Engine
