#include "platform/CameraNoise.h"

#include "platform/GameTime.h"
#include "platform/Random.h"

namespace Engine {

void CameraNoise::Awake() {
    // Each stage its own curves, so two cameras never shake in step; the seeded generator keeps
    // runs repeatable.
    _seed = static_cast<unsigned>(Random::Range(0, 1 << 30));
}

void CameraNoise::Update() {
    _noiseTime += static_cast<double>(GameTime::DeltaTime()) * _frequencyGain;
}

Vec3 CameraNoise::PositionOffset() const {
    if (!_profile || _amplitudeGain == 0) return {0, 0, 0};
    return NoiseProfile::Evaluate(_profile->position, _noiseTime, _seed) * _amplitudeGain;
}

Vec3 CameraNoise::RotationOffset() const {
    if (!_profile || _amplitudeGain == 0) return {0, 0, 0};
    return NoiseProfile::Evaluate(_profile->rotation, _noiseTime, _seed + 1) * _amplitudeGain;
}

}  // namespace Engine
