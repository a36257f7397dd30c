#pragma once
// Builds the regular polygons of the circle cutters: a circle, or a capsule swept between two
// points. Points are scaled terrain-local integers, clockwise.
#include <vector>

#include "platform/Types.h"
#include "terrain/IClip.h"
#include "terrain/TouchLineOverlapCheck.h"

class CirclePolygon {
public:
    /// `segmentCount` points; the first straight below the centre. Empty when the count is not positive.
    static std::vector<Engine::Vec2L> Circle(Engine::Vec2 center, float radius, int segmentCount);
    /// `segmentCount` + 2 points: the half circle behind `begin`, then the half circle in front
    /// of `end`, along `line` (built from begin and end).
    static std::vector<Engine::Vec2L> Capsule(Engine::Vec2 begin, Engine::Vec2 end, float radius, int segmentCount,
                                              const Terrain::TouchLineOverlapCheck& line);
    /// The square around a circle, for IClip::GetBounds.
    static ClipBounds Bounds(Engine::Vec2 center, float radius) { return {center - radius, center + radius}; }
    /// Whether a circle may touch the square block of side `size` centred at `p` (the test the
    /// cutters answer for IClip::CheckBlockOverlapping).
    static bool OverlapsBlock(Engine::Vec2 center, float radius, Engine::Vec2 p, float size);
};
