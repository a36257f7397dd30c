#pragma once
// The introduction images, each shown once; the number is what level files and stores use.
#include <optional>
#include <string>

namespace Orvane::Maplewick::Enums {

enum class UnlockImageType {
    Seed = 0,
    Poison = 1,
    Worms = 2,
    SecondRoot = 3,
    Rocks = 4,
    PlantTrap = 5,
    WaterMarker = 6
};

/// The preference key that records the image as seen; none for a value outside the list.
inline std::optional<std::string> UnlockImageKey(UnlockImageType type) {
    switch (type) {
        case UnlockImageType::Seed:
            return "FirstSeed";
        case UnlockImageType::Poison:
            return "FirstPoison";
        case UnlockImageType::Worms:
            return "FirstWorm";
        case UnlockImageType::SecondRoot:
            return "SecondRoot";
        case UnlockImageType::Rocks:
            return "FirstRock";
        case UnlockImageType::PlantTrap:
            return "FirstPlantTrap";
        case UnlockImageType::WaterMarker:
            return "FirstWaterMarker";
    }
    return std::nullopt;
}

}  // namespace Orvane::Maplewick::Enums
