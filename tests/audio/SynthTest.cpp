#include "audio/Synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "audio/Envelope.h"
#include "audio/SoundDesigner.h"
#include "platform/Audio.h"

using namespace Orvane::Maplewick::Audio;

namespace {

constexpr float kRate = static_cast<float>(Engine::Audio::kSampleRate);

// The period of the strongest repeating pattern in the first `window` samples after `from`:
// the first autocorrelation peak nearly as high as the best, so an octave below is not taken.
float PitchHz(const std::vector<float>& s, size_t from, size_t window) {
    const int minLag = static_cast<int>(kRate / 4000.0f), maxLag = static_cast<int>(kRate / 60.0f);
    std::vector<double> corr(static_cast<size_t>(maxLag + 1), 0.0);
    double best = 0.0;
    for (int lag = minLag; lag <= maxLag; ++lag) {
        double sum = 0.0;
        for (size_t i = from; i < from + window && i + static_cast<size_t>(lag) < s.size(); ++i)
            sum += static_cast<double>(s[i]) * s[i + static_cast<size_t>(lag)];
        corr[static_cast<size_t>(lag)] = sum;
        best = std::max(best, sum);
    }
    for (int lag = minLag + 1; lag < maxLag; ++lag) {
        const double c = corr[static_cast<size_t>(lag)];
        const double a = corr[static_cast<size_t>(lag - 1)], b = corr[static_cast<size_t>(lag + 1)];
        if (c >= 0.85 * best && c >= a && c >= b) {
            // The peak between samples, from the parabola through the three around it.
            const double shift = (a - b) / (2.0 * (a - 2.0 * c + b));
            return kRate / static_cast<float>(lag + (std::isfinite(shift) ? shift : 0.0));
        }
    }
    return 0.0f;
}

TEST(EnvelopeTest, StartsAndEndsAtSilenceWithoutJumps) {
    const Envelope shapes[] = {
        {0.005f, 0.1f, 0.1f, 0.0f, 0.05f},  // a pluck-like strike
        {0.5f, 1.0f, 0.3f, 0.6f, 0.8f},     // a slow pad
        {0.0f, 0.02f, 0.0f, 1.0f, 0.0f},    // no attack, no release: still ends at zero
        {0.001f, 0.0f, 0.0f, 0.0f, 0.001f},
    };
    for (const Envelope& e : shapes) {
        SCOPED_TRACE(e.Length());
        EXPECT_EQ(e.At(0.0f), 0.0f);
        EXPECT_EQ(e.At(e.Length()), 0.0f);
        EXPECT_EQ(e.At(e.Length() + 1.0f), 0.0f);
        EXPECT_EQ(e.At(-0.1f), 0.0f);
        float previous = 0.0f, highest = 0.0f;
        for (int i = 1; i < static_cast<int>(e.Length() * kRate); ++i) {
            const float v = e.At(static_cast<float>(i) / kRate);
            ASSERT_GE(v, 0.0f);
            ASSERT_LE(v, 1.0f);
            // A ramp rises as a half cosine: no step steeper than its slope allows.
            const float ramp = std::min(e.attack, e.release);
            if (ramp > 0.0f) {
                ASSERT_LT(std::fabs(v - previous), 1.6f / (ramp * kRate) + 1e-3f) << i;
            }
            previous = v;
            highest = std::max(highest, v);
        }
        if (e.attack > 0.0f) {
            EXPECT_GT(highest, 0.5f);
        }
    }
}

TEST(SynthTest, PentatonicNotesAreTheCMajorPentatonicScale) {
    const struct {
        int step;
        float hz;
    } notes[] = {{0, 261.63f}, {1, 293.66f},  {2, 329.63f},  {3, 392.00f},  {4, 440.00f},
                 {5, 523.25f}, {-1, 220.00f}, {-5, 130.81f}, {-6, 110.00f}, {10, 1046.50f}};
    for (const auto& n : notes) EXPECT_NEAR(Synth::Note(n.step), n.hz, 0.05f) << n.step;
}

TEST(SynthTest, EachVoiceSoundsAtItsPitch) {
    Tone tone;
    tone.frequency = 440.0f;
    tone.envelope = {0.005f, 0.3f, 1.0f, 1.0f, 0.05f};
    Pluck pluck;
    pluck.frequency = 330.0f;
    for (int kind = 0; kind < 2; ++kind) {
        Synth s(0.5f);
        if (kind == 0)
            s.Add(0.0f, tone);
        else
            s.Add(0.0f, pluck);
        const auto out = s.Finish(0.5f);
        EXPECT_NEAR(PitchHz(out, static_cast<size_t>(0.02f * kRate), 4096), kind == 0 ? 440.0f : 330.0f,
                    kind == 0 ? 5.0f : 6.0f);
    }
}

// A one-shot sound written past its end is dropped; in a loop buffer it continues at the start.
TEST(SynthTest, LoopBuffersWrapTheirTail) {
    Tone tone;
    tone.envelope = {0.01f, 0.2f, 1.0f, 1.0f, 0.01f};
    Synth once(0.3f), loop(0.3f, true);
    once.Add(0.2f, tone);
    loop.Add(0.2f, tone);
    auto loudAt = [](const Synth& s, float t) {
        float p = 0.0f;
        for (size_t i = static_cast<size_t>(t * kRate); i < static_cast<size_t>((t + 0.02f) * kRate); ++i)
            p = std::max(p, std::fabs(s.Samples()[i]));
        return p;
    };
    EXPECT_EQ(loudAt(once, 0.05f), 0.0f);
    EXPECT_GT(loudAt(loop, 0.05f), 0.5f);
}

// Every cue the game can play: within full scale, not silent, starting and ending at silence
// (no click at either end); loops meet themselves without a jump.
TEST(SoundDesignerTest, EverySoundStaysInRangeAndEndsAtSilence) {
    for (int c = 0; c < kSoundCueCount; ++c) {
        const auto cue = static_cast<SoundCue>(c);
        SCOPED_TRACE(std::string(SoundCueName(cue)));
        const SoundDesign design = SoundDesigner::Make(cue);
        ASSERT_FALSE(design.variants.empty());
        EXPECT_GE(design.maxVoices, 1);
        for (const auto& v : design.variants) {
            ASSERT_GT(v.size(), 1000u);
            float peak = 0.0f, steepest = 0.0f;
            for (size_t i = 0; i < v.size(); ++i) {
                ASSERT_TRUE(std::isfinite(v[i])) << i;
                peak = std::max(peak, std::fabs(v[i]));
                if (i > 0) steepest = std::max(steepest, std::fabs(v[i] - v[i - 1]));
            }
            EXPECT_GT(peak, 0.1f);
            EXPECT_LE(peak, 0.7f);  // headroom: several sounds at once stay near full scale at most
            if (design.loops) {
                EXPECT_LE(std::fabs(v.front() - v.back()), steepest + 1e-6f);
            } else {
                EXPECT_LT(std::fabs(v.front()), 1e-4f);
                EXPECT_LT(std::fabs(v.back()), 1e-4f);
                float tail = 0.0f;
                for (size_t i = v.size() - static_cast<size_t>(0.001f * kRate); i < v.size(); ++i)
                    tail = std::max(tail, std::fabs(v[i]));
                EXPECT_LT(tail, 0.02f * peak);
            }
        }
    }
}

// Rewards climb: each variant of a coin or fruit sound is pitched a pentatonic step (at least a
// whole tone, 12 %) above the one before, measured where its tone sounds alone.
TEST(SoundDesignerTest, SuccessiveCoinsClimbThePentatonicScale) {
    const struct {
        SoundCue cue;
        float from;
        size_t window;
    } rewards[] = {
        {SoundCue::CoinLand, 0.005f, 1500},  // the bar, before its high ping joins
        {SoundCue::WormCoin, 0.01f, 2048},   // the string, before the bar joins
        {SoundCue::FruitTap, 0.12f, 4096},   // the string, after the knock
    };
    for (const auto& r : rewards) {
        SCOPED_TRACE(std::string(SoundCueName(r.cue)));
        const SoundDesign design = SoundDesigner::Make(r.cue);
        EXPECT_TRUE(design.rises);
        ASSERT_EQ(design.variants.size(), static_cast<size_t>(SoundDesigner::kRisingSteps));
        float previous = 0.0f;
        for (const auto& v : design.variants) {
            const float hz = PitchHz(v, static_cast<size_t>(r.from * kRate), r.window);
            EXPECT_GT(hz, previous * 1.09f) << hz << " after " << previous;
            previous = hz;
        }
    }
    EXPECT_TRUE(SoundDesigner::Make(SoundCue::PuzzleGlide).rises);
}

}  // namespace
