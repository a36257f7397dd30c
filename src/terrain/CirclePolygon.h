#pragma once
// Builds the regular polygons of the circle cutters: a circle, or a capsule swept between two
// points. Points are scaled terrain-local integers, clockwise.
#include <vector>

#include "platform/Types.h"
#include "terrain/TouchLineOverlapCheck.h"

class CirclePolygon {
public:
    /// `segmentCount` points; the first straight below the centre. Empty when the count is not positive.
    static std::vector<Engine::Vec2L> Circle(Engine::Vec2 center, float radius, int segmentCount);
    /// `segmentCount` + 2 points: the half circle behind `begin`, then the half circle in front
    /// of `end`, along `line` (built from begin and end).
    static std::vector<Engine::Vec2L> Capsule(Engine::Vec2 begin, Engine::Vec2 end, float radius, int segmentCount,
                                              const Terrain::TouchLineOverlapCheck& line);
};
