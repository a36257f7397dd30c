#pragma once
// A noise profile for the camera's noise stage: per axis of position and rotation, a few layers
// of smooth noise, each with a frequency (Hz) and an amplitude (world units or degrees).
#include <array>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

#include "platform/Types.h"

namespace Engine {

struct NoiseLayer {
    float frequency = 1;
    float amplitude = 0;
};

class NoiseProfile {
public:
    std::array<std::vector<NoiseLayer>, 3> position;
    std::array<std::vector<NoiseLayer>, 3> rotation;

    /// Reads {"position": {"x": [{"frequency": f, "amplitude": a}, ...], "y": ..., "z": ...},
    /// "rotation": {...}}; missing axes are silent. Wrong types throw EngineError.
    static NoiseProfile FromJson(const nlohmann::json& j);
    /// Loads a profile resource (throws the resource errors).
    static std::shared_ptr<const NoiseProfile> Load(std::string_view resourcePath);

    /// Smooth gradient noise in [-1, 1], continuous in `t`; `seed` picks an independent curve.
    static float GradientNoise(float t, unsigned seed);
    /// Sum of the layers at time `t` (seconds of noise time); each axis uses its own seed.
    static Vec3 Evaluate(const std::array<std::vector<NoiseLayer>, 3>& axes, double t, unsigned seed);
};

}  // namespace Engine
