#pragma once

namespace Orvane::Maplewick::Enums {

/// The kind of a pool in the soil.
enum class LiquidType { Poison = 0, Water = 1, FinishWater = 2 };

}  // namespace Orvane::Maplewick::Enums
