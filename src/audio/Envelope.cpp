#include "audio/Envelope.h"

#include <algorithm>
#include <cmath>

namespace Orvane::Maplewick::Audio {

namespace {
// Half a cosine: leaves and reaches its ends with zero slope.
float Smooth(float x) {
    return 0.5f - 0.5f * std::cos(3.14159265f * std::clamp(x, 0.0f, 1.0f));
}
}  // namespace

float Envelope::At(float t) const {
    if (!(t > 0.0f) || t >= Length()) return 0.0f;
    if (t < attack) return Smooth(t / attack);
    // No decay time: the level holds at full instead of dropping to `sustain` in one step.
    auto held = [this](float s) { return decay > 0.0f ? sustain + (1.0f - sustain) * std::exp(-s / decay) : 1.0f; };
    const float s = t - attack;
    if (s < hold) return held(s);
    return held(hold) * (1.0f - Smooth((s - hold) / std::max(release, 1e-6f)));
}

}  // namespace Orvane::Maplewick::Audio
