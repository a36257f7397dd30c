#pragma once

// The generator's own random numbers: splitmix64, and whole numbers drawn from it by plain
// integer arithmetic, so that a seed gives the same level on every compiler, library and in
// the browser (the standard library's distributions may differ between implementations).

#include <cstdint>

namespace Orvane::Maplewick::Levels {

class LevelRandom {
public:
    explicit LevelRandom(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next() {
        _state += 0x9E3779B97F4A7C15ull;
        return Mix(_state);
    }
    // A whole number from `lo` to `hi`, both included (`hi` below `lo` gives `lo`).
    int Range(int lo, int hi) {
        if (hi <= lo) return lo;
        const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1u;
        return static_cast<int>(lo + static_cast<std::int64_t>(Next() % span));
    }
    // True in `percent` of a hundred draws.
    bool Chance(int percent) { return Range(0, 99) < percent; }

    // splitmix64's finaliser: spreads a value over all 64 bits (also used to derive sub-seeds).
    static std::uint64_t Mix(std::uint64_t z) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t _state;
};

}  // namespace Orvane::Maplewick::Levels
