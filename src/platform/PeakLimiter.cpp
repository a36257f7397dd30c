#include "platform/PeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace Engine {

PeakLimiter::PeakLimiter(float ceiling, float releaseSeconds, int sampleRate) : _ceiling(ceiling) {
    // One-pole recovery: after `releaseSeconds` about 95 % of the lost gain is back.
    _release = 1.0f - std::exp(-3.0f / (std::max(releaseSeconds, 1e-4f) * static_cast<float>(sampleRate)));
}

void PeakLimiter::Process(float* samples, std::size_t frames, int channels) {
    for (std::size_t f = 0; f < frames; ++f) {
        float* frame = samples + f * static_cast<std::size_t>(channels);
        float peak = 0.0f;
        for (int c = 0; c < channels; ++c) peak = std::max(peak, std::fabs(frame[c]));
        // Recover toward unity, but never above what keeps this frame under the ceiling.
        _gain += (1.0f - _gain) * _release;
        if (peak * _gain > _ceiling) _gain = _ceiling / peak;
        for (int c = 0; c < channels; ++c) frame[c] *= _gain;
    }
}

}  // namespace Engine
