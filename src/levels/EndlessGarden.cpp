/*
 * Turns a garden index or a calendar day into a generator request. For the garden, SeedFor
 * supplies the seed that RequestFor combines with the index's difficulty, bonus flag and name;
 * scene names carry the index, and IndexOfScene reads it back. The daily request depends on the
 * date alone and stores nothing. The seeds in the preferences are the only state kept between
 * calls.
 */
#include "levels/EndlessGarden.h"

#include "levels/LevelRandom.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <limits>

namespace Orvane::Maplewick::Levels {

namespace {
constexpr int kMaxSeed = std::numeric_limits<int>::max();
}

// Index 5 has base 88 + 4 / 4 = 89; 7 is the hard one at 97 and 8 the breather at 89 / 3 = 29,
// unless the generator's maximum caps them. Indices outside the range count as the nearest valid
// one.
int EndlessGarden::DifficultyOf(int index) {
    const int k = std::clamp(index, 1, MaxIndex);
    const int base = std::min(LevelGenerator::MaxDifficulty, StartDifficulty + (k - 1) / LevelsPerStep);
    if (IsBonus(k)) return base;
    // The third of every four is the hard one, the fourth the breather after it.
    if (IsBreather(k)) return base / 3;
    if (k % LevelsPerStep == 3) return std::min(LevelGenerator::MaxDifficulty, base + 8);
    return base;
}

bool EndlessGarden::IsBreather(int index) {
    // Every twelfth level is also a multiple of four, so bonus levels must be excluded here.
    return index > 0 && index % LevelsPerStep == 0 && !IsBonus(index);
}

GeneratorRequest EndlessGarden::RequestFor(int index, std::uint32_t seed) {
    GeneratorRequest r;
    r.seed = seed;
    r.difficulty = DifficultyOf(index);
    r.bonus = IsBonus(index);
    // Past the chapters the seed sets are over: a garden level offers no seed, as random levels hide it.
    r.withSeed = false;
    r.name = fmt::format("Endless Garden {}", index);
    return r;
}

std::uint32_t EndlessGarden::SeedFor(int index) {
    const std::string key = SeedKey(index);
    if (Engine::PreferenceStore::HasKey(key)) {
        // The default 0 is below 1, so it can't pass for a seed.
        const int stored = Engine::PreferenceStore::GetInt(key, 0);
        if (stored >= 1) return static_cast<std::uint32_t>(stored);
        Engine::Log::Warning(
            fmt::format("Preferences: {} holds {}, which is not a level seed (expected 1 to {}); a new level is drawn",
                        key, stored, kMaxSeed));
    }
    // Two draws of the game's source make one seed; 0 is kept free for "none".
    const std::uint64_t drawn = (static_cast<std::uint64_t>(Engine::Random::Range(0, 1 << 16)) << 16) |
                                static_cast<std::uint64_t>(Engine::Random::Range(0, 1 << 16));
    // The remainder is 0 to 2147483646, so adding 1 gives a positive seed that still fits the int
    // the preferences store.
    const int seed = static_cast<int>(drawn % static_cast<std::uint64_t>(kMaxSeed)) + 1;
    Engine::PreferenceStore::SetInt(key, seed);
    return static_cast<std::uint32_t>(seed);
}

int EndlessGarden::IndexOfScene(const std::string& sceneName) {
    constexpr std::string_view prefix = "Endless";
    if (sceneName.size() <= prefix.size() || sceneName.compare(0, prefix.size(), prefix) != 0) return 0;
    int k = 0;
    const char* begin = sceneName.data() + prefix.size();
    const char* end = sceneName.data() + sceneName.size();
    const auto [ptr, ec] = std::from_chars(begin, end, k);
    // Accepts only what SceneName would write: "Endless12" gives 12, while "Endless012",
    // "Endless12a" and "Endless9001" give 0. The length check above guarantees a character at
    // begin.
    if (ec != std::errc{} || ptr != end || *begin == '0' || k < 1 || k > MaxIndex) return 0;
    return k;
}

GeneratorRequest EndlessGarden::DailyRequest(const CalendarDay& day) {
    GeneratorRequest r;
    // Spread the date over all the seed's bits, so neighbouring days are unalike.
    r.seed = LevelRandom::Mix(0x4D61706C65ull ^ day.Number());
    r.difficulty = DailyDifficulty;
    r.withSeed = false;
    r.name = fmt::format("Daily Level {:04}-{:02}-{:02}", day.year, day.month, day.day);
    return r;
}

CalendarDay EndlessGarden::Today() {
    const auto now = std::chrono::system_clock::now();
    // Rounding down to whole days since the epoch makes the date change at midnight UTC, whatever
    // the local time zone.
    const std::chrono::year_month_day ymd{std::chrono::floor<std::chrono::days>(now)};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

}  // namespace Orvane::Maplewick::Levels
