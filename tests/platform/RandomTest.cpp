#include "platform/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>

namespace Engine {
namespace {

// The draws follow from the generator's own numbers (which the standard fixes) by our arithmetic,
// so they are the same with every standard library: a recording made on the desktop draws the
// same in a browser. These values are what that arithmetic gives; a standard distribution would
// give others.
TEST(RandomTest, DrawsFollowFromTheGeneratorsNumbersAlone) {
    Random::Seed(42);
    std::mt19937_64 reference(42);
    for (int i = 0; i < 1000; ++i) {
        const std::uint64_t raw = reference();
        ASSERT_EQ(Random::Range(0.0f, 1.0f), static_cast<float>(raw >> 40) / 16777216.0f) << i;
    }
    Random::Seed(7);
    reference.seed(7);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(Random::Range(-3, 10), -3 + static_cast<int>(reference() % 13)) << i;
}

TEST(RandomTest, DrawsStayInTheirRanges) {
    Random::Seed(1);
    for (int i = 0; i < 20000; ++i) {
        const float f = Random::Range(-2.5f, 7.0f);
        ASSERT_GE(f, -2.5f);
        ASSERT_LE(f, 7.0f);
        const int n = Random::Range(5, 8);
        ASSERT_GE(n, 5);
        ASSERT_LT(n, 8);
        const int wide = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(3.0f, 1.0f), 3.0f);
}

}  // namespace
}  // namespace Engine
