#pragma once
// The noise stage of a virtual camera: shakes it by smooth noise from a profile. The amplitude
// gain scales every layer's amplitude (0 is still, 1 is the profile as authored); the frequency
// gain scales how fast the noise runs.
#include <memory>

#include "platform/Component.h"
#include "platform/NoiseProfile.h"

namespace Engine {

class CameraNoise : public Component {
public:
    float AmplitudeGain() const { return _amplitudeGain; }
    void SetAmplitudeGain(float g) { _amplitudeGain = g; }
    float FrequencyGain() const { return _frequencyGain; }
    void SetFrequencyGain(float g) { _frequencyGain = g; }
    const std::shared_ptr<const NoiseProfile>& Profile() const { return _profile; }
    void SetProfile(std::shared_ptr<const NoiseProfile> p) { _profile = std::move(p); }

    /// Offset of the camera's position, in its own axes (world units).
    Vec3 PositionOffset() const;
    /// Offset of the camera's rotation, Euler degrees about its own axes.
    Vec3 RotationOffset() const;
    /// Seconds of noise time run so far (game time times the frequency gain).
    double NoiseTime() const { return _noiseTime; }

    void Awake() override;
    void Update() override;

private:
    float _amplitudeGain = 1;
    float _frequencyGain = 1;
    std::shared_ptr<const NoiseProfile> _profile;
    double _noiseTime = 0;
    unsigned _seed = 0;
};

}  // namespace Engine
