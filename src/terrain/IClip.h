#pragma once
// The interface of a clip shape that the terrain cuts out of the ground.
#include <vector>

#include "platform/Types.h"

/// Axis-aligned bounds of a clip shape, terrain-local world units.
struct ClipBounds {
    Engine::Vec2 lowerPoint{0, 0};
    Engine::Vec2 upperPoint{0, 0};
};

class IClip {
public:
    virtual ~IClip() = default;
    virtual ClipBounds GetBounds() = 0;
    /// The clip polygon, scaled terrain-local integer points.
    virtual std::vector<Engine::Vec2L> GetVertices() = 0;
    /// Whether the block with centre `p` (terrain-local) and side `size` may be touched.
    virtual bool CheckBlockOverlapping(Engine::Vec2 p, float size) = 0;
};
