/*
 * Pins the conversions between float vectors and integer points at 100000 steps per world unit,
 * the two cross products, and the distance and angle of a line.
 */
#include "terrain/VectorEx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Engine::Vec2;
using Engine::Vec2L;

TEST(VectorExTest, ToVec2LScalesAndTruncatesTowardZero) {
    struct Case {
        Vec2 in;
        Vec2L out;
    };
    // Truncation shows in the fourth case: -0.000016 scales to -1.6 and becomes -1, where rounding
    // down would give -2.
    const Case cases[] = {
        {{0.0f, 0.0f}, {0, 0}},
        {{1.5f, -2.5f}, {150000, -250000}},
        {{-0.000004f, 0.000004f}, {0, 0}},  // small negatives go to 0, not -1
        {{-0.000016f, 0.000016f}, {-1, 1}},
        {{3.0f, 10.0f}, {300000, 1000000}},
    };
    for (const Case& c : cases) {
        const Vec2L got = VectorEx::ToVec2L(c.in);
        EXPECT_EQ(got.x, c.out.x) << c.in.x;
        EXPECT_EQ(got.y, c.out.y) << c.in.y;
    }
}

TEST(VectorExTest, ToVec2LIsDefinedForNonFiniteInput) {
    const float inf = std::numeric_limits<float>::infinity();
    // Converting NaN or an out-of-range float to an integer is undefined in C++, so ToVec2L has to
    // catch both. A NaN zeroes only its own component.
    const Vec2L nan = VectorEx::ToVec2L({std::nanf(""), 1.0f});
    EXPECT_EQ(nan.x, 0);
    EXPECT_EQ(nan.y, 100000);
    const Vec2L big = VectorEx::ToVec2L({inf, -inf});
    EXPECT_GT(big.x, 1LL << 61);
    EXPECT_LT(big.y, -(1LL << 61));
    // The two limits mirror each other, so negating either one cannot overflow.
    EXPECT_EQ(big.x, -big.y);
}

TEST(VectorExTest, ConversionsBackToFloat) {
    const Vec2 v = VectorEx::ToVec2(Vec2L{-150000, 250});
    EXPECT_FLOAT_EQ(v.x, -1.5f);
    EXPECT_FLOAT_EQ(v.y, 0.0025f);
    const Engine::Vec3 w = VectorEx::ToVec3(Vec2L{100000, -50000});
    EXPECT_FLOAT_EQ(w.x, 1.0f);
    EXPECT_FLOAT_EQ(w.y, -0.5f);
    EXPECT_FLOAT_EQ(w.z, 0.0f);
}

TEST(VectorExTest, CrossProducts) {
    EXPECT_FLOAT_EQ(VectorEx::Cross(Vec2(1, 0), Vec2(0, 1)), 1.0f);
    EXPECT_FLOAT_EQ(VectorEx::Cross(Vec2(0, 1), Vec2(1, 0)), -1.0f);
    // The scalar form turns the vector a quarter turn left and scales it: (2, 3) with 2 gives (-2
    // * 3, 2 * 2).
    const Vec2 perp = VectorEx::Cross(Vec2(2, 3), 2.0f);
    EXPECT_FLOAT_EQ(perp.x, -6.0f);
    EXPECT_FLOAT_EQ(perp.y, 4.0f);
}

TEST(VectorExTest, LineDistanceOnIntegerPoints) {
    const VectorEx::Line line(Vec2L{0, 0}, Vec2L{300000, 400000});
    EXPECT_FLOAT_EQ(line.angle, 0.0f);
    // This point lies at a right angle to the direction and on its right, against the normal
    // (-0.8, 0.6). The result is still positive, so the distance is a magnitude.
    EXPECT_NEAR(line.GetDistance(Vec2L{400000, -300000}), 500000.0f, 0.5f);
    EXPECT_NEAR(line.GetDistance(Vec2L{600000, 800000}), 0.0f, 0.5f);
    // The normal (a, b) is unit length and points left of the direction.
    EXPECT_NEAR(line.a * line.a + line.b * line.b, 1.0f, 1e-6f);
    EXPECT_LT(line.a, 0.0f);
}

TEST(VectorExTest, LineAngleFollowsDirection) {
    struct Case {
        Vec2 to;
        float angle;
    };
    const Case cases[] = {{{1, 0}, 0.0f}, {{0, 1}, 90.0f}, {{-1, 0}, 180.0f}, {{0, -1}, -90.0f}, {{1, 1}, 45.0f}};
    for (const Case& c : cases) {
        // Starting away from the origin shows that the angle comes from the difference of the
        // points, not from the end point. The distance check below uses a point past the end, so
        // the line is unbounded.
        const VectorEx::Line line(Vec2(2, 3), Vec2(2, 3) + c.to);
        EXPECT_NEAR(line.angle, c.angle, 1e-4f) << c.to.x << "," << c.to.y;
        EXPECT_NEAR(line.GetDistance(Vec2(2, 3) + 2.0f * c.to), 0.0f, 1e-5f);
    }
}
