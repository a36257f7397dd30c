/*
 * Places cutter outlines on circles by stepping the angle downwards, which gives clockwise order,
 * and converts each point to scaled integers; the block test works on plain floats.
 */
#include "terrain/CirclePolygon.h"

#include <cmath>

#include "terrain/VectorEx.h"

namespace {
constexpr float kDegToRad = 0.017453292f;

Engine::Vec2L OnCircle(Engine::Vec2 center, float radius, float degrees) {
    const float t = degrees * kDegToRad;
    return VectorEx::ToVec2L(center + radius * Engine::Vec2(std::cos(t), std::sin(t)));
}
}  // namespace

std::vector<Engine::Vec2L> CirclePolygon::Circle(Engine::Vec2 center, float radius, int segmentCount) {
    std::vector<Engine::Vec2L> out;
    if (segmentCount <= 0) return out;
    out.reserve(static_cast<size_t>(segmentCount));
    for (int i = 0; i < segmentCount; ++i) {
        // Four segments give -90, -180, -270 and -360 degrees: bottom, left, top, right.
        out.push_back(
            OnCircle(center, radius, -360.0f / static_cast<float>(segmentCount) * static_cast<float>(i) - 90.0f));
    }
    return out;
}

std::vector<Engine::Vec2L> CirclePolygon::Capsule(Engine::Vec2 begin, Engine::Vec2 end, float radius, int segmentCount,
                                                  const Terrain::TouchLineOverlapCheck& line) {
    std::vector<Engine::Vec2L> out;
    if (segmentCount <= 0) return out;
    const int half = segmentCount / 2;
    const float step = 360.0f / static_cast<float>(segmentCount);
    for (int j = 0; j <= half; ++j)
        out.push_back(OnCircle(begin, radius, line.angle + 270.0f - step * static_cast<float>(j)));
    // Starts again at `half`, so that angle appears on both circles and the two copies form one
    // straight side. With 10 segments each loop adds 6 points, 12 in all.
    for (int i = half; i <= segmentCount; ++i)
        out.push_back(OnCircle(end, radius, line.angle + 270.0f - step * static_cast<float>(i)));
    return out;
}

// Each axis is tested alone, so blocks off a corner can pass untouched: radius 0.6 and size 1
// accept offsets below 1.1, including (1, 1), whose nearest corner is about 0.71 away.
bool CirclePolygon::OverlapsBlock(Engine::Vec2 center, float radius, Engine::Vec2 p, float size) {
    return std::fabs(center.x - p.x) - radius - size * 0.5f < 0.0f &&
           std::fabs(center.y - p.y) - radius - size * 0.5f < 0.0f;
}
