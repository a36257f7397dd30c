#pragma once
// A peak limiter for the final mix: however many sounds overlap, no sample leaves it louder
// than its ceiling. The gain drops at once when a peak would pass the ceiling and recovers
// smoothly afterwards, so a single loud moment does not pump the whole mix.
#include <cstddef>

namespace Engine {

class PeakLimiter {
public:
    /// `ceiling` is the largest magnitude let through (1 is full scale); `releaseSeconds` is how
    /// long the gain takes to recover most of the way after a peak.
    PeakLimiter(float ceiling, float releaseSeconds, int sampleRate);

    /// Limits `frames` frames of `channels` interleaved samples in place. All channels share one
    /// gain so the stereo image does not shift.
    void Process(float* samples, std::size_t frames, int channels);

    float Ceiling() const { return _ceiling; }
    /// The gain applied to the last frame (1: untouched).
    float Gain() const { return _gain; }

private:
    float _ceiling;
    float _release;
    float _gain = 1.0f;
};

}  // namespace Engine
