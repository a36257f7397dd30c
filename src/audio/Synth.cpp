#include "audio/Synth.h"

#include <algorithm>
#include <cmath>

#include "platform/Audio.h"

namespace Orvane::Maplewick::Audio {

namespace {
constexpr float kTwoPi = 6.2831853f;
constexpr float kRate = static_cast<float>(Engine::Audio::kSampleRate);
constexpr float kEdgeFadeSeconds = 0.003f;

// One-pole filter coefficient for a cut-off frequency.
float OnePole(float hz) {
    return 1.0f - std::exp(-kTwoPi * std::max(hz, 1.0f) / kRate);
}

// sin(2 pi x) for a phase x in [0, 1), from a table: voices call it for every sample.
float SineOfPhase(double x) {
    static constexpr int kSize = 4096;
    static const std::vector<float> table = [] {
        std::vector<float> t(kSize + 1);
        for (int i = 0; i <= kSize; ++i) t[static_cast<size_t>(i)] = std::sin(kTwoPi * static_cast<float>(i) / kSize);
        return t;
    }();
    const double at = (x - std::floor(x)) * kSize;
    const auto i = std::min(static_cast<size_t>(at), static_cast<size_t>(kSize - 1));
    const float f = static_cast<float>(at - static_cast<double>(i));
    return table[i] + (table[i + 1] - table[i]) * f;
}

// A value that changes slowly over a voice (its envelope, pitch, filter): worked out every
// kStep samples and followed in straight lines between, which keeps start-up synthesis quick.
// Exact at the first sample and at `count`, so envelopes still start and end at zero.
class Slow {
public:
    static constexpr long kStep = 32;

    template <class F>
    Slow(long count, F valueAt) {
        for (long i = 0; i < count; i += kStep) _points.push_back(valueAt(static_cast<float>(i) / kRate));
        _points.push_back(valueAt(static_cast<float>(count) / kRate));
        _count = count;
    }
    float At(long i) const {
        const long k = i / kStep;
        const long from = k * kStep, to = std::min(from + kStep, _count);
        const float x = to > from ? static_cast<float>(i - from) / static_cast<float>(to - from) : 0.0f;
        const float a = _points[static_cast<size_t>(k)], b = _points[static_cast<size_t>(k + 1)];
        return a + (b - a) * x;
    }

private:
    std::vector<float> _points;
    long _count = 0;
};
}  // namespace

Synth::Synth(float seconds, bool loop, std::uint32_t seed)
    : _samples(static_cast<size_t>(std::max(seconds, 0.0f) * kRate)), _loop(loop), _noise(seed ? seed : 1) {}

int Synth::SampleRate() const {
    return Engine::Audio::kSampleRate;
}

float Synth::Note(int step) {
    static constexpr int kSemitones[5] = {0, 2, 4, 7, 9};
    const int octave = step >= 0 ? step / 5 : -((-step + 4) / 5);
    const int degree = step - octave * 5;
    const int semitone = octave * 12 + kSemitones[degree];
    return 261.6256f * std::pow(2.0f, static_cast<float>(semitone) / 12.0f);
}

void Synth::Write(long index, float value) {
    const long n = static_cast<long>(_samples.size());
    if (n == 0 || index < 0) return;
    if (index >= n) {
        if (!_loop) return;
        index %= n;
    }
    _samples[static_cast<size_t>(index)] += value;
}

float Synth::NextNoise() {
    // xorshift32: the same seed always makes the same sound.
    _noise ^= _noise << 13;
    _noise ^= _noise >> 17;
    _noise ^= _noise << 5;
    return static_cast<float>(_noise) / 2147483648.0f - 1.0f;
}

void Synth::Add(float start, const Tone& tone) {
    const long first = static_cast<long>(start * kRate);
    const long count = static_cast<long>(tone.envelope.Length() * kRate);
    const float length = std::max(tone.envelope.Length(), 1e-6f);
    const Slow level(count, [&](float t) { return tone.amplitude * tone.envelope.At(t); });
    const Slow pitch(count, [&](float t) {
        float f = tone.frequency;
        if (tone.endFrequency > 0.0f) f *= std::pow(tone.endFrequency / tone.frequency, t / length);
        if (tone.vibratoDepth > 0.0f) f *= 1.0f + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoHz * t);
        return f / kRate;
    });
    const Slow partial(
        count, [&](float t) { return tone.partialAmplitude * std::exp(-t / std::max(tone.partialDecay, 1e-4f)); });
    double phase = 0.0;
    double partialPhase = 0.0;
    for (long i = 0; i < count; ++i) {
        const float step = pitch.At(i);
        phase += static_cast<double>(step);
        float v = SineOfPhase(phase);
        if (tone.partialRatio > 0.0f) {
            partialPhase += static_cast<double>(step * tone.partialRatio);
            v += partial.At(i) * SineOfPhase(partialPhase);
        }
        Write(first + i, level.At(i) * v);
    }
}

void Synth::Add(float start, const NoiseBurst& burst) {
    const long first = static_cast<long>(start * kRate);
    const long count = static_cast<long>(burst.envelope.Length() * kRate);
    const float length = std::max(burst.envelope.Length(), 1e-6f);
    const Slow level(count, [&](float t) { return burst.amplitude * burst.envelope.At(t); });
    const Slow lowPass(count, [&](float t) {
        float cut = burst.highCut;
        if (burst.endHighCut > 0.0f) cut *= std::pow(burst.endHighCut / burst.highCut, t / length);
        return OnePole(cut);
    });
    float low = 0.0f, low2 = 0.0f, high = 0.0f;
    const float highPass = burst.lowCut > 0.0f ? OnePole(burst.lowCut) : 0.0f;
    for (long i = 0; i < count; ++i) {
        const float a = lowPass.At(i);
        // Two low-pass poles for a softer top, one high-pass to take out the rumble.
        low += a * (NextNoise() - low);
        low2 += a * (low - low2);
        float v = low2;
        if (highPass > 0.0f) {
            high += highPass * (v - high);
            v -= high;
        }
        Write(first + i, level.At(i) * v);
    }
}

void Synth::Add(float start, const Pluck& pluck) {
    const long first = static_cast<long>(start * kRate);
    // The loop delays by its line, half a sample in the averaging and a fraction in an
    // all-pass filter, so the string is in tune even where a period is only a few samples.
    const float cycle = kRate / std::max(pluck.frequency, 20.0f);
    int period = std::max(2, static_cast<int>(std::floor(cycle - 0.5f)));
    float fraction = cycle - 0.5f - static_cast<float>(period);
    if (fraction < 0.1f && period > 2) {
        --period;
        fraction += 1.0f;
    }
    const float allpass = (1.0f - fraction) / (1.0f + fraction);
    float allpassIn = 0.0f, allpassOut = 0.0f;
    // The string starts as a burst of noise, smoothed for a softer pluck.
    std::vector<float> line(static_cast<size_t>(period));
    float smooth = 0.0f;
    const float soften = 0.15f + 0.85f * std::clamp(pluck.brightness, 0.0f, 1.0f);
    for (float& x : line) {
        smooth += soften * (NextNoise() - smooth);
        x = smooth;
    }
    float mean = 0.0f;
    for (float x : line) mean += x;
    mean /= static_cast<float>(period);
    for (float& x : line) x -= mean;  // no offset left ringing on the string

    Envelope shape;
    shape.attack = 0.002f;
    shape.hold = pluck.seconds;
    shape.decay = 0.0f;
    shape.sustain = 1.0f;
    shape.release = pluck.fade;
    const long count = static_cast<long>(shape.Length() * kRate);
    const Slow level(count, [&](float t) { return pluck.amplitude * shape.At(t); });
    size_t at = 0;
    for (long i = 0; i < count; ++i) {
        const size_t next = (at + 1) % line.size();
        const float out = line[at];
        // Karplus-Strong: each pass averages neighbours (losing the highs first) and damps.
        const float averaged = pluck.damping * 0.5f * (line[at] + line[next]);
        allpassOut = allpass * averaged + allpassIn - allpass * allpassOut;
        allpassIn = averaged;
        line[at] = allpassOut;
        at = next;
        Write(first + i, level.At(i) * out);
    }
}

std::vector<float> Synth::Finish(float peak) const {
    std::vector<float> out = _samples;
    if (!_loop) {
        const size_t edge = std::min(out.size() / 2, static_cast<size_t>(kEdgeFadeSeconds * kRate));
        for (size_t i = 0; i < edge; ++i) {
            const float g = static_cast<float>(i) / static_cast<float>(edge);
            out[i] *= g;
            out[out.size() - 1 - i] *= g;
        }
    }
    float loudest = 0.0f;
    for (float x : out) loudest = std::max(loudest, std::fabs(x));
    if (loudest > 0.0f) {
        const float gain = peak / loudest;
        for (float& x : out) x *= gain;
    }
    return out;
}

}  // namespace Orvane::Maplewick::Audio
