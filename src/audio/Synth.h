#pragma once
// Our small sound generator: voices of three kinds written into one mono buffer at
// Engine::Audio::kSampleRate. Tones are sines (with an optional second partial for a
// marimba-like colour and a pitch glide), bursts are filtered noise, plucks are Karplus-Strong
// strings. Every voice is shaped by an Envelope, so it starts and ends at silence. The game's
// scale is C major pentatonic (Note).
#include <cstdint>
#include <vector>

#include "audio/Envelope.h"

namespace Orvane::Maplewick::Audio {

struct Tone {
    float frequency = 440.0f;
    float endFrequency = 0.0f;  ///< glides (exponentially) to this over the envelope; 0: none
    float amplitude = 1.0f;
    Envelope envelope;
    float partialRatio = 0.0f;  ///< a second sine at this multiple of the pitch; 0: none
    float partialAmplitude = 0.0f;
    float partialDecay = 0.05f;  ///< the partial fades faster than the body (a mallet's strike)
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f;  ///< fraction of the pitch
};

struct NoiseBurst {
    float amplitude = 1.0f;
    Envelope envelope;
    float lowCut = 0.0f;      ///< Hz; 0: no high-pass
    float highCut = 4000.0f;  ///< Hz, start of the low-pass
    float endHighCut = 0.0f;  ///< the low-pass glides here; 0: stays
};

struct Pluck {
    float frequency = 440.0f;
    float amplitude = 1.0f;
    float seconds = 0.6f;  ///< then it fades to silence over `fade`
    float fade = 0.08f;
    float damping = 0.996f;   ///< how much of the string's energy stays per period (below 1)
    float brightness = 0.5f;  ///< 0: soft thumb, 1: bright pick
};

class Synth {
public:
    /// A buffer of `seconds`. A `loop` buffer wraps: what sounds past its end continues at its
    /// start, so the buffer repeats without a seam.
    explicit Synth(float seconds, bool loop = false, std::uint32_t seed = 1);

    void Add(float start, const Tone& tone);
    void Add(float start, const NoiseBurst& burst);
    void Add(float start, const Pluck& pluck);

    /// C major pentatonic: step 0 is C4 (middle C); steps go C D E G A, then the next octave.
    /// Negative steps go down.
    static float Note(int step);

    /// The finished sound scaled so its loudest sample has magnitude `peak`; a one-shot sound
    /// also gets a short fade at both ends.
    std::vector<float> Finish(float peak) const;
    const std::vector<float>& Samples() const { return _samples; }
    int SampleRate() const;

private:
    void Write(long index, float value);
    float NextNoise();

    std::vector<float> _samples;
    bool _loop;
    std::uint32_t _noise;
};

}  // namespace Orvane::Maplewick::Audio
