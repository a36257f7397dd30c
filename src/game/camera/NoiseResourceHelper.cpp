#include "game/camera/NoiseResourceHelper.h"

#include <fmt/format.h>

#include "platform/Resources.h"

namespace Orvane::Maplewick {

std::string NoiseResourceHelper::GetNoisePath(NoiseType noiseType) {
    if (noiseType == NoiseType::SixDNoise) return std::string(ResourcePath) + "/" + "6DNoise";
    // An undefined value has no name of its own: it shows as its number.
    throw Engine::FileNotFoundError(
        fmt::format("Cant find noise asset of \u0131d {} in {}", static_cast<int>(noiseType), ResourcePath));
}

}  // namespace Orvane::Maplewick
