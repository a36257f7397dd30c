/*
 * Holds a recording as interleaved samples and works out its level over stretches of time. Times
 * in seconds are turned into frame numbers, and frames into sample positions by the channel count.
 * Timeline is built on Measure, and both levels Measure reports go through ToDb, so they share one
 * floor for silence.
 */
#include "audio/LoudnessMeter.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace Orvane::Maplewick::Audio {

// At least one channel and a rate of at least 1 keep the divisions in the other methods away from
// zero.
LoudnessMeter::LoudnessMeter(std::vector<float> samples, int channels, int sampleRate)
    : _samples(std::move(samples)), _channels(std::max(1, channels)), _rate(std::max(1, sampleRate)) {}

LoudnessMeter LoudnessMeter::FromRawFile(const std::string& path, int channels, int sampleRate, std::string& error) {
    // Opened at the end so that the read position gives the file's size. The division below drops
    // an incomplete last sample: 10 bytes make 2 floats.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot open " + path;
        return LoudnessMeter({}, channels, sampleRate);
    }
    const auto bytes = static_cast<size_t>(in.tellg());
    std::vector<float> samples(bytes / sizeof(float));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
    if (!in) {
        error = "cannot read " + path;
        samples.clear();
    }
    return LoudnessMeter(std::move(samples), channels, sampleRate);
}

// The whole-number division counts complete frames only: 5 samples in 2 channels are 2 frames.
double LoudnessMeter::Seconds() const {
    return static_cast<double>(_samples.size() / static_cast<size_t>(_channels)) / _rate;
}

// Full scale, 1.0, is 0 dB; 0.1 is -20 dB. Zero and negative input give the floor.
float LoudnessMeter::ToDb(float linear) {
    return linear > 0.0f ? std::max(kFloorDb, 20.0f * std::log10(linear)) : kFloorDb;
}

Loudness LoudnessMeter::Measure(double from, double to) const {
    const size_t frames = _samples.size() / static_cast<size_t>(_channels);
    // Clamped before the cast, because a negative or too large double has no defined conversion to
    // size_t. At rate 48000, the stretch 0.5 to 1.0 covers frames 24000 up to, not including,
    // 48000.
    const auto first = static_cast<size_t>(std::clamp(from * _rate, 0.0, static_cast<double>(frames)));
    const auto last = static_cast<size_t>(std::clamp(to * _rate, 0.0, static_cast<double>(frames)));
    Loudness out;
    if (last <= first) return out;
    double sum = 0.0;
    for (size_t i = first * static_cast<size_t>(_channels); i < last * static_cast<size_t>(_channels); ++i) {
        const float x = _samples[i];
        sum += static_cast<double>(x) * x;
        out.peak = std::max(out.peak, std::fabs(x));
    }
    // Counts the samples of all channels, so the result is one level for the whole mix.
    const double count = static_cast<double>((last - first) * static_cast<size_t>(_channels));
    out.rmsDb = ToDb(static_cast<float>(std::sqrt(sum / count)));
    out.peakDb = ToDb(out.peak);
    return out;
}

std::vector<Loudness> LoudnessMeter::Timeline(double seconds) const {
    std::vector<Loudness> out;
    if (!(seconds > 0.0)) return out;
    // The last window may be shorter: 2.5 seconds in windows of 1 give three, the last averaged
    // over its half second only.
    for (double t = 0.0; t < Seconds(); t += seconds) out.push_back(Measure(t, t + seconds));
    return out;
}

// Counts samples, not frames, so a stereo frame that is loud on both sides counts twice.
long LoudnessMeter::CountAtOrAbove(float level) const {
    return static_cast<long>(
        std::count_if(_samples.begin(), _samples.end(), [level](float x) { return std::fabs(x) >= level; }));
}

}  // namespace Orvane::Maplewick::Audio
