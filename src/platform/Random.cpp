/*
 * Draws random numbers from one shared generator with a fixed starting seed, so unseeded runs
 * repeat too.
 */
#include "platform/Random.h"

namespace Engine {

std::mt19937_64& Random::Generator() {
    static std::mt19937_64 gen(20261223u);
    return gen;
}
void Random::Seed(uint64_t seed) {
    Generator().seed(seed);
}
float Random::Range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(Generator());
}
int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends: Range(0, 3) yields 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}
float Random::Value() {
    return Range(0.0f, 1.0f);
}

}  // namespace Engine
