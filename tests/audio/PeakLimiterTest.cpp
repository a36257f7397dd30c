#include "platform/PeakLimiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "audio/SoundDesigner.h"
#include "platform/Audio.h"

using namespace Orvane::Maplewick::Audio;

namespace {

float Peak(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
    float p = 0.0f;
    for (size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

// Quiet material passes untouched: the limiter only acts on what would pass the ceiling.
TEST(PeakLimiterTest, LeavesAQuietMixAlone) {
    const auto coin = SoundDesigner::Make(SoundCue::CoinLand).variants[0];
    std::vector<float> stereo;
    for (float x : coin) stereo.insert(stereo.end(), {x, x});
    const std::vector<float> before = stereo;
    Engine::PeakLimiter limiter(Engine::Audio::kCeiling, 0.15f, Engine::Audio::kSampleRate);
    limiter.Process(stereo.data(), stereo.size() / 2, 2);
    EXPECT_EQ(stereo, before);
    EXPECT_EQ(limiter.Gain(), 1.0f);
}

// Many game sounds at once, summed as the mixer sums them: far over full scale before the
// limiter, never over the ceiling after it, and back to unity gain once the burst is over.
TEST(PeakLimiterTest, ManyOverlappingVoicesNeverClip) {
    const int rate = Engine::Audio::kSampleRate;
    std::vector<float> mix(static_cast<size_t>(rate * 4) * 2, 0.0f);
    int voices = 0;
    for (SoundCue cue : {SoundCue::CoinLand, SoundCue::WormCoin, SoundCue::FruitTap, SoundCue::Drink, SoundCue::Win,
                         SoundCue::RockCrash, SoundCue::MarkerGreen}) {
        const auto design = SoundDesigner::Make(cue);
        for (size_t v = 0; v < design.variants.size(); ++v) {
            // Staggered by a few milliseconds, as a burst of coins arrives.
            const size_t offset = static_cast<size_t>(voices) * 64;
            for (size_t i = 0; i < design.variants[v].size() && offset + i < mix.size() / 2 - rate * 2; ++i) {
                mix[2 * (offset + i)] += design.variants[v][i];
                mix[2 * (offset + i) + 1] += design.variants[v][i];
            }
            ++voices;
        }
    }
    // A quiet tone after two seconds of silence, to see the gain come back.
    for (size_t i = static_cast<size_t>(rate * 3); i < mix.size() / 2; ++i)
        mix[2 * i] = mix[2 * i + 1] = 0.2f * std::sin(0.05f * static_cast<float>(i));
    ASSERT_GT(Peak(mix, 0, rate * 2 * 2), 2.0f) << "the test mix must overload";

    Engine::PeakLimiter limiter(Engine::Audio::kCeiling, 0.15f, rate);
    limiter.Process(mix.data(), mix.size() / 2, 2);
    EXPECT_LE(Peak(mix), Engine::Audio::kCeiling + 1e-6f);
    EXPECT_GT(Peak(mix, 0, rate * 2 * 2), 0.8f * Engine::Audio::kCeiling);  // loud, not squashed flat
    EXPECT_NEAR(Peak(mix, static_cast<size_t>(rate * 3.5) * 2), 0.2f, 0.002f);
    EXPECT_NEAR(limiter.Gain(), 1.0f, 1e-4f);
}

}  // namespace
