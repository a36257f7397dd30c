/*
 * Holds one cut as a kind plus its geometry, and answers bounds, overlap and polygon queries by
 * switching on that kind. Circle work goes to CirclePolygon, while the capsule's bounds and
 * overlap are worked out here.
 */
#include "terrain/CutShape.h"

#include <cmath>

#include "terrain/CirclePolygon.h"

namespace Terrain {

CutShape CutShape::Circle(Engine::Vec2 centre, float radius) {
    CutShape s;
    s._kind = Kind::Circle;
    // Both ends get the centre, though circle queries read only the first.
    s._begin = s._end = centre;
    s._radius = radius;
    return s;
}

CutShape CutShape::Capsule(Engine::Vec2 begin, Engine::Vec2 end, float radius, const TouchLineOverlapCheck& line) {
    CutShape s;
    s._kind = Kind::Capsule;
    s._begin = begin;
    s._end = end;
    s._radius = radius;
    s._line = line;
    return s;
}

CutShape CutShape::ForPhase(Engine::TouchPhase phase, Engine::Vec2 at, Engine::Vec2 from, float radius,
                            const TouchLineOverlapCheck& line) {
    switch (phase) {
        case Engine::TouchPhase::Began:
            return Circle(at, radius);
        case Engine::TouchPhase::Moved:
            return Capsule(from, at, radius, line);
        default:
            return {};
    }
}

ClipBounds CutShape::Bounds() const {
    switch (_kind) {
        case Kind::Circle:
            return CirclePolygon::Bounds(_begin, _radius);
        case Kind::Capsule:
            // Ends (0,0) and (3,1) with radius 0.5 give (-0.5,-0.5) to (3.5,1.5), whichever end
            // comes first.
            return {glm::min(_begin, _end) - _radius, glm::max(_begin, _end) + _radius};
        case Kind::None:
            break;
    }
    return {};
}

bool CutShape::OverlapsBlock(Engine::Vec2 p, float size) const {
    switch (_kind) {
        case Kind::Circle:
            return CirclePolygon::OverlapsBlock(_begin, _radius, p, size);
        case Kind::Capsule:
            // The negated comparison also catches NaN, and it keeps the division below from seeing
            // zero.
            if (!(_line.dividend > 0.0f)) return true;
            // Measured to the line with a margin that grows with block size, so a larger block is
            // accepted from farther away.
            return _line.GetDistance(p) - _radius - size / _line.dividend < 0.0f;
        case Kind::None:
            break;
    }
    return false;
}

std::vector<Engine::Vec2L> CutShape::Polygon(int segmentCount) const {
    switch (_kind) {
        case Kind::Circle:
            return CirclePolygon::Circle(_begin, _radius, segmentCount);
        case Kind::Capsule:
            return CirclePolygon::Capsule(_begin, _end, _radius, segmentCount, _line);
        case Kind::None:
            break;
    }
    return {};
}

}  // namespace Terrain
