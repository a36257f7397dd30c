#include "platform/Random.h"

#include <limits>

namespace Engine {

// The draws are made from the generator's raw numbers by our own arithmetic, not by the standard
// library's distributions: those differ between standard libraries (the desktop's and the
// browser's), and a recorded run must draw the same numbers on both.

std::mt19937_64& Random::Generator() {
    static std::mt19937_64 gen(20261223u);
    return gen;
}
void Random::Seed(uint64_t seed) {
    Generator().seed(seed);
}
float Random::Range(float min, float max) {
    if (max <= min) return min;
    // 24 random bits: every value a float can hold exactly in [0, 1).
    const float unit = static_cast<float>(Generator()() >> 40) * (1.0f / 16777216.0f);
    const float value = min + (max - min) * unit;
    return value > max ? max : value;
}
int Random::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    // Draws past the last whole multiple of the span are drawn again, so that no value is favoured.
    const uint64_t limit = std::numeric_limits<uint64_t>::max() - std::numeric_limits<uint64_t>::max() % span;
    uint64_t draw = Generator()();
    while (draw >= limit) draw = Generator()();
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(draw % span));
}
float Random::Value() {
    return Range(0.0f, 1.0f);
}

}  // namespace Engine
