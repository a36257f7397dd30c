/*
 * Checks Easing::Evaluate against hand-computed values, at and beyond both ends of its range, for
 * symmetry within the In, Out and InOut families, and for the overshoot of OutBack. The tests keep
 * no state between them and can run in any order. The loops put many eases through the same
 * assertions, so the failure messages carry Easing::Name to tell which one broke.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Easing.h"

using namespace Engine;

namespace {

// The end-point test walks this table, so an ease left out of it gets no check at 0, at 1 or
// outside the range.
constexpr Ease kAll[] = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
    Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart,  Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

struct Sample {
    Ease ease;
    float t;
    float expected;
};

}  // namespace

TEST(EasingTest, MatchesHandComputedValues) {
    // Worked by hand from the usual formulas: OutCubic at 0.5 is 1 - 0.5^3 = 0.875, InOutCubic at
    // 0.25 is 4 * 0.25^3 = 0.0625, and InExpo at 0.5 is 2^(10 * 0.5 - 10) = 2^-5 = 0.03125.
    const Sample samples[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuad, 0.25f, 0.0625f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.25f, (1 - std::sqrt(0.5f)) / 2},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        // Back: c3 t^3 - c1 t^2 with c1 = 1.70158, c3 = 2.70158.
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutElastic, 0.1f, 1.25f},
        {Ease::InElastic, 0.9f, -0.25f},
    };
    for (const Sample& s : samples)
        EXPECT_NEAR(Easing::Evaluate(s.ease, s.t), s.expected, 1e-5f) << Easing::Name(s.ease) << " at " << s.t;
}

TEST(EasingTest, EveryEaseStartsAtZeroAndEndsAtOneWithoutAJump) {
    for (Ease e : kAll) {
        // Compared exactly, without a tolerance: a formula such as 2^(10t - 10) gives 2^-10 at t =
        // 0, so the ends need their own exact result.
        EXPECT_EQ(Easing::Evaluate(e, 0), 0) << Easing::Name(e);
        EXPECT_EQ(Easing::Evaluate(e, 1), 1) << Easing::Name(e);
        // Continuity at the ends: a wrong constant shows up as a jump next to them.
        EXPECT_NEAR(Easing::Evaluate(e, 1e-5f), 0, 0.01f) << Easing::Name(e);
        // The circular eases get vertical at one end: InCirc at 1 - 1e-5 is about 1 - sqrt(2e-5) =
        // 0.9955, so a tolerance under 0.005 would fail a correct curve.
        EXPECT_NEAR(Easing::Evaluate(e, 1 - 1e-5f), 1, 0.01f) << Easing::Name(e);
        // Progress outside 0..1 (and NaN) clamps.
        EXPECT_EQ(Easing::Evaluate(e, -0.5f), 0) << Easing::Name(e);
        EXPECT_EQ(Easing::Evaluate(e, 1.5f), 1) << Easing::Name(e);
        // NaN compares false with everything, so a clamp made of t < 0 and t > 1 alone would let
        // it through.
        EXPECT_EQ(Easing::Evaluate(e, std::nanf("")), 0) << Easing::Name(e);
    }
}

TEST(EasingTest, OutMirrorsInAndInOutIsPointSymmetric) {
    const Ease families[][3] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},          {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},       {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
        {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},       {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
        {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},          {Ease::InBack, Ease::OutBack, Ease::InOutBack},
        {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic}, {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
    };
    for (const auto& f : families) {
        // Samples 0.05, 0.15 and so on up to 0.95, which avoids both ends and the middle, where
        // the two halves of an InOut ease join.
        for (float t = 0.05f; t < 1; t += 0.1f) {
            // For example OutQuad at 0.25 is 1 - 0.75^2 = 0.4375.
            EXPECT_NEAR(Easing::Evaluate(f[1], t), 1 - Easing::Evaluate(f[0], 1 - t), 1e-4f) << Easing::Name(f[1]);
            // A half turn about (0.5, 0.5) must map the curve onto itself, so an error in just one
            // half shows up here.
            EXPECT_NEAR(Easing::Evaluate(f[2], t), 1 - Easing::Evaluate(f[2], 1 - t), 1e-4f) << Easing::Name(f[2]);
        }
    }
}

TEST(EasingTest, OutBackOvershootsByAboutTenPercentOnce) {
    float peak = 0;
    float peakT = 0;
    // The curve turns at t = 1 - 2 c1 / (3 c3), about 0.58, where it reaches about 1.1. A scan in
    // steps of 0.001 comes close enough for the tolerance below.
    for (int i = 0; i <= 1000; ++i) {
        float t = static_cast<float>(i) / 1000;
        float v = Easing::Evaluate(Ease::OutBack, t);
        if (v > peak) {
            peak = v;
            peakT = t;
        }
    }
    EXPECT_NEAR(peak, 1.0998f, 1e-3f);
    EXPECT_GT(peakT, 0.5f);
    EXPECT_LT(peakT, 0.7f);
}
