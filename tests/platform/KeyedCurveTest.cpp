#include <gtest/gtest.h>

#include <limits>

#include "platform/KeyedCurve.h"

using namespace Engine;

TEST(KeyedCurveTest, FlatTangentsGiveAHermiteSmoothStep) {
    KeyedCurve c{{0, 0, 0, 0}, {1, 1, 0, 0}};
    EXPECT_FLOAT_EQ(c.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(0.25f), 0.15625f);  // 3s^2 - 2s^3
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 1);
}

TEST(KeyedCurveTest, TangentsAreSlopesPerUnitOfTime) {
    // A hump over a 2 s segment: tangents +1 and -1. Hermite weights at s = 0.5 are 1/8 and
    // -1/8, each scaled by the segment length: 0.125 * 2 * 1 + (-0.125) * 2 * (-1) = 0.5.
    KeyedCurve hump{{0, 0, 0, 1}, {2, 0, -1, 0}};
    EXPECT_FLOAT_EQ(hump.Evaluate(1), 0.5f);
    KeyedCurve line = KeyedCurve::Linear(0, 0, 4, 2);
    EXPECT_FLOAT_EQ(line.Evaluate(1), 0.5f);
    EXPECT_FLOAT_EQ(line.Evaluate(3), 1.5f);
}

TEST(KeyedCurveTest, PicksTheSegmentThatHoldsTheTime) {
    KeyedCurve c;
    // Added out of order; the curve keeps them sorted.
    EXPECT_EQ(c.AddKey(CurveKey{2, 4, 2, 2}), 0);
    EXPECT_EQ(c.AddKey(CurveKey{0, 0, 1, 1}), 0);
    EXPECT_EQ(c.AddKey(CurveKey{1, 1, 2, 2}), 1);
    EXPECT_EQ(c.AddKey(1, 7), -1);  // a second key at the same time is refused
    ASSERT_EQ(c.Length(), 3);
    EXPECT_FLOAT_EQ(c.Keys()[1].value, 1);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 1);
    EXPECT_FLOAT_EQ(c.Evaluate(2), 4);
    // Second segment (1,1)->(2,4), tangents 2 and 2, s = 0.5: 0.5 + 0.25 + 2 - 0.25 = 2.5.
    EXPECT_FLOAT_EQ(c.Evaluate(1.5f), 2.5f);
}

TEST(KeyedCurveTest, WrapModesBeforeAndAfterTheKeys) {
    struct Case {
        CurveWrap wrap;
        float time;
        float expected;
    };
    // Line from (1, 0) to (3, 2): value = time - 1 inside the keys.
    const Case cases[] = {
        {CurveWrap::Clamp, 0, 0},          {CurveWrap::Clamp, 4, 2},          {CurveWrap::Clamp, -100, 0},
        {CurveWrap::Loop, 3.5f, 0.5f},     {CurveWrap::Loop, 4, 1},           {CurveWrap::Loop, 0.5f, 1.5f},
        {CurveWrap::Loop, -2.5f, 0.5f},    {CurveWrap::PingPong, 3.5f, 1.5f}, {CurveWrap::PingPong, 4.5f, 0.5f},
        {CurveWrap::PingPong, 5.5f, 0.5f}, {CurveWrap::PingPong, 0.5f, 0.5f}, {CurveWrap::PingPong, -1.5f, 1.5f},
    };
    for (const Case& k : cases) {
        KeyedCurve c = KeyedCurve::Linear(1, 0, 3, 2);
        c.SetPreWrap(k.wrap);
        c.SetPostWrap(k.wrap);
        EXPECT_NEAR(c.Evaluate(k.time), k.expected, 1e-5f) << static_cast<int>(k.wrap) << " at " << k.time;
    }
    // The two sides are independent.
    KeyedCurve mixed = KeyedCurve::Linear(1, 0, 3, 2);
    mixed.SetPostWrap(CurveWrap::Loop);
    EXPECT_FLOAT_EQ(mixed.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(mixed.Evaluate(3.5f), 0.5f);
}

TEST(KeyedCurveTest, DegenerateCurves) {
    EXPECT_EQ(KeyedCurve{}.Evaluate(0.3f), 0);
    KeyedCurve one{{0.5f, 3, 9, 9}};
    one.SetPostWrap(CurveWrap::Loop);
    EXPECT_EQ(one.Evaluate(-4), 3);
    EXPECT_EQ(one.Evaluate(10), 3);
    // An infinite tangent makes a step that holds the left key.
    const float inf = std::numeric_limits<float>::infinity();
    KeyedCurve step{{0, 1, 0, inf}, {1, 5, 0, 0}};
    EXPECT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_EQ(step.Evaluate(1), 5);
}
