#pragma once
// Resource paths of the camera noise profiles.
#include <string>

namespace Orvane::Maplewick {

enum class NoiseType { SixDNoise = 0 };

class NoiseResourceHelper {
public:
    static constexpr const char* ResourcePath = "CameraSystem";
    /// "CameraSystem/6DNoise" for SixDNoise; any other value throws FileNotFoundError.
    static std::string GetNoisePath(NoiseType noiseType);
};

}  // namespace Orvane::Maplewick
