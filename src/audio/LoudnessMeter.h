#pragma once
// Reads a recording of the mix (interleaved float frames, as the disk audio driver writes them)
// and tells its loudness over time: the level of each short window and of any stretch asked
// for, in dB below full scale. How the game's sound is checked without ears.
#include <string>
#include <vector>

namespace Orvane::Maplewick::Audio {

struct Loudness {
    float rmsDb = -120.0f;   ///< root mean square level
    float peakDb = -120.0f;  ///< loudest sample
    float peak = 0.0f;       ///< loudest sample, linear
};

class LoudnessMeter {
public:
    /// Silence is reported as this many dB (a level of exactly zero has no logarithm).
    static constexpr float kFloorDb = -120.0f;

    LoudnessMeter(std::vector<float> samples, int channels, int sampleRate);
    /// Reads raw 32-bit float samples; empty meter (and `error` set) when the file cannot be read.
    static LoudnessMeter FromRawFile(const std::string& path, int channels, int sampleRate, std::string& error);

    double Seconds() const;
    /// The level of the stretch [from, to) in seconds, clipped to the recording.
    Loudness Measure(double from, double to) const;
    /// Consecutive windows of `seconds` from the start.
    std::vector<Loudness> Timeline(double seconds) const;
    /// Samples at or above `level` in magnitude.
    long CountAtOrAbove(float level) const;

    static float ToDb(float linear);

private:
    std::vector<float> _samples;
    int _channels;
    int _rate;
};

}  // namespace Orvane::Maplewick::Audio
