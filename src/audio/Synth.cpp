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
    double phase = 0.0;
    double partialPhase = 0.0;
    for (long i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        float f = tone.frequency;
        if (tone.endFrequency > 0.0f) f *= std::pow(tone.endFrequency / tone.frequency, t / length);
        if (tone.vibratoDepth > 0.0f) f *= 1.0f + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoHz * t);
        phase += static_cast<double>(f / kRate);
        float v = std::sin(kTwoPi * static_cast<float>(phase - std::floor(phase)));
        if (tone.partialRatio > 0.0f) {
            partialPhase += static_cast<double>(f * tone.partialRatio / kRate);
            v += tone.partialAmplitude * std::exp(-t / std::max(tone.partialDecay, 1e-4f)) *
                 std::sin(kTwoPi * static_cast<float>(partialPhase - std::floor(partialPhase)));
        }
        Write(first + i, tone.amplitude * tone.envelope.At(t) * v);
    }
}

void Synth::Add(float start, const NoiseBurst& burst) {
    const long first = static_cast<long>(start * kRate);
    const long count = static_cast<long>(burst.envelope.Length() * kRate);
    const float length = std::max(burst.envelope.Length(), 1e-6f);
    float low = 0.0f, low2 = 0.0f, high = 0.0f;
    const float highPass = burst.lowCut > 0.0f ? OnePole(burst.lowCut) : 0.0f;
    for (long i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        float cut = burst.highCut;
        if (burst.endHighCut > 0.0f) cut *= std::pow(burst.endHighCut / burst.highCut, t / length);
        const float a = OnePole(cut);
        // Two low-pass poles for a softer top, one high-pass to take out the rumble.
        low += a * (NextNoise() - low);
        low2 += a * (low - low2);
        float v = low2;
        if (highPass > 0.0f) {
            high += highPass * (v - high);
            v -= high;
        }
        Write(first + i, burst.amplitude * burst.envelope.At(t) * v);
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
        Write(first + i, pluck.amplitude * shape.At(static_cast<float>(i) / kRate) * out);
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
