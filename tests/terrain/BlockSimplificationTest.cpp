#include "terrain/BlockSimplification.h"

#include <gtest/gtest.h>

using Engine::Vec2;
using Engine::Vec2L;

namespace {

constexpr long long S = 100000;

class BlockSimplificationTest : public ::testing::Test {
protected:
    void SetUp() override { SetBlock({0, 0}, {S, S}, 0); }
    void TearDown() override { SetBlock({0, 0}, {0, 0}, 0); }

    void SetBlock(Vec2L lower, Vec2L upper, long long eps) {
        in.currentLowerPoint = lower;
        in.currentUpperPoint = upper;
        in.epsilon = eps;
    }
    std::vector<BlockSimplification::Polyline> chains;
    BlockSimplification::Inputs in;
};

// A wavy strip across the middle of the block: every inner point is within 100 units of the
// straight line between its neighbours.
std::vector<Vec2L> WavyOutline() {
    return {{10000, 50000}, {30000, 50080}, {50000, 49950}, {70000, 50060},
            {90000, 50000}, {90000, 60000}, {10000, 60000}};
}

}  // namespace

TEST_F(BlockSimplificationTest, ZeroToleranceKeepsEveryPoint) {
    const auto outline = WavyOutline();
    EXPECT_EQ(BlockSimplification::Execute(outline, chains, in), outline);
}

TEST_F(BlockSimplificationTest, ToleranceDropsInnerPointsButKeepsEnds) {
    SetBlock({0, 0}, {S, S}, 200);
    const auto outline = WavyOutline();
    const auto kept = BlockSimplification::Execute(outline, chains, in);
    ASSERT_GE(kept.size(), 2u);
    EXPECT_EQ(kept.front(), outline.front());
    EXPECT_EQ(kept.back(), outline.back());
    // The three wiggles lie within tolerance of the strip's lower edge and go.
    const std::vector<Vec2L> expected = {{10000, 50000}, {90000, 50000}, {90000, 60000}, {10000, 60000}};
    EXPECT_EQ(kept, expected);
}

TEST_F(BlockSimplificationTest, PointsNearTheBlockEdgesSurvive) {
    SetBlock({0, 0}, {S, S}, 200);
    // Collinear run along the bottom, 150 units above the block edge: within tolerance of the
    // edge, so it is kept although the line rule would drop it.
    const std::vector<Vec2L> outline = {{20000, 150}, {40000, 150}, {60000, 150}, {80000, 150}, {50000, 90000}};
    EXPECT_EQ(BlockSimplification::Execute(outline, chains, in), outline);

    // The same run 300 units above the edge is thinned.
    const std::vector<Vec2L> lifted = {{20000, 300}, {40000, 300}, {60000, 300}, {80000, 300}, {50000, 90000}};
    const std::vector<Vec2L> thinned = {{20000, 300}, {80000, 300}, {50000, 90000}};
    EXPECT_EQ(BlockSimplification::Execute(lifted, chains, in), thinned);
}

TEST_F(BlockSimplificationTest, MaskBitsPerSide) {
    SetBlock({0, 0}, {S, S}, 0);
    EXPECT_EQ(BlockSimplification::GetMask({0, 500}, in), 1);
    EXPECT_EQ(BlockSimplification::GetMask({S, 500}, in), 2);
    EXPECT_EQ(BlockSimplification::GetMask({500, 0}, in), 4);
    EXPECT_EQ(BlockSimplification::GetMask({500, S}, in), 8);
    EXPECT_EQ(BlockSimplification::GetMask({0, S}, in), 1 | 8);
    EXPECT_EQ(BlockSimplification::GetMask({1, S - 1}, in), 0);
}

TEST_F(BlockSimplificationTest, InnerBlockSquareHasNoChains) {
    SetBlock({S, S}, {2 * S, 2 * S}, 0);
    const std::vector<Vec2L> square = {{S, 2 * S}, {S, S}, {2 * S, S}, {2 * S, 2 * S}};
    EXPECT_EQ(BlockSimplification::Execute(square, chains, in), square);
    EXPECT_TRUE(chains.empty());
}

TEST_F(BlockSimplificationTest, GridCornerSquareHasOneChainAlongItsOuterSides) {
    // Bottom-left block of a larger grid: the rectangle is pushed out on the outer sides.
    SetBlock({-S, -S}, {S, S}, 0);
    const std::vector<Vec2L> square = {{0, S}, {0, 0}, {S, 0}, {S, S}};
    BlockSimplification::Execute(square, chains, in);
    ASSERT_EQ(chains.size(), 1u);
    const BlockSimplification::Polyline expected = {{0, 1}, {0, 0}, {1, 0}};
    EXPECT_EQ(chains[0], expected);
}

TEST_F(BlockSimplificationTest, OutlineAwayFromEdgesIsOneClosedChain) {
    const std::vector<Vec2L> hole = {{40000, 40000}, {40000, 60000}, {60000, 60000}, {60000, 40000}};
    BlockSimplification::Execute(hole, chains, in);
    ASSERT_EQ(chains.size(), 1u);
    ASSERT_EQ(chains[0].size(), 5u);
    EXPECT_EQ(chains[0].front(), chains[0].back());
    EXPECT_EQ(chains[0][2], Vec2(0.6f, 0.6f));
}

TEST_F(BlockSimplificationTest, CutCornerKeepsItsDiagonalAndDropsEdgeRuns) {
    // Block square with its top-right corner cut off: the diagonal joins a right-side point
    // to a top-side point, which share no bit, so it keeps its collider.
    const std::vector<Vec2L> outline = {{0, S}, {0, 0}, {S, 0}, {S, 60000}, {60000, S}};
    BlockSimplification::Execute(outline, chains, in);
    ASSERT_EQ(chains.size(), 1u);
    const BlockSimplification::Polyline expected = {{1.0f, 0.6f}, {0.6f, 1.0f}};
    EXPECT_EQ(chains[0], expected);
}

TEST_F(BlockSimplificationTest, ChainPassingTheFirstPointIsNotJoinedWithTheLastRun) {
    // Notch cut into the bottom edge with the outline starting inside the notch: the run
    // after the first point and the run before it stay separate chains.
    const std::vector<Vec2L> outline = {{50000, 30000}, {60000, 0}, {S, 0}, {S, S}, {0, S}, {0, 0}, {40000, 0}};
    BlockSimplification::Execute(outline, chains, in);
    ASSERT_EQ(chains.size(), 2u);
    const BlockSimplification::Polyline first = {{0.5f, 0.3f}, {0.6f, 0.0f}};
    const BlockSimplification::Polyline second = {{0.4f, 0.0f}, {0.5f, 0.3f}};
    EXPECT_EQ(chains[0], first);
    EXPECT_EQ(chains[1], second);
}

TEST_F(BlockSimplificationTest, FewerThanTwoPointsReturnNothing) {
    chains.push_back({{9, 9}, {8, 8}});
    EXPECT_TRUE(BlockSimplification::Execute({}, chains, in).empty());
    EXPECT_TRUE(BlockSimplification::Execute({{40000, 40000}}, chains, in).empty());
    EXPECT_EQ(chains.size(), 1u);
}
