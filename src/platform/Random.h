#pragma once
// The game's seedable random source. One generator for the process so that a run with a seed
// repeats exactly.
#include <cstdint>
#include <random>

namespace Engine {

class Random {
public:
    static void Seed(uint64_t seed);
    /// Uniform float in [min, max] (the same numbers with every standard library).
    static float Range(float min, float max);
    /// Uniform int in [min, max) (max exclusive); returns min when max <= min.
    static int Range(int min, int max);
    /// Uniform float in [0, 1].
    static float Value();
    static std::mt19937_64& Generator();
};

}  // namespace Engine
