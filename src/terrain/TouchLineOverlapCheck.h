#pragma once
// The line through the two ends of a dig capsule, with the block margin its overlap test uses.
#include "platform/Types.h"

namespace Terrain {

struct TouchLineOverlapCheck {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    float angle = 0.0f;     // direction p1 -> p2, degrees
    float dividend = 0.0f;  // divisor of the block size in the overlap margin

    TouchLineOverlapCheck() = default;
    /// The points must differ.
    TouchLineOverlapCheck(Engine::Vec2 p1, Engine::Vec2 p2);

    /// Distance from the point to the infinite line.
    float GetDistance(Engine::Vec2 p) const;
};

}  // namespace Terrain
