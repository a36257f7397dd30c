#include "terrain/TouchLineOverlapCheck.h"

#include <cmath>

namespace Terrain {

TouchLineOverlapCheck::TouchLineOverlapCheck(Engine::Vec2 p1, Engine::Vec2 p2) {
    const Engine::Vec2 d = p2 - p1;
    const float m = std::sqrt(d.x * d.x + d.y * d.y);
    a = -d.y / m;
    b = d.x / m;
    c = -(p1.x * a + p1.y * b);
    angle = std::atan2(-a, b) * 57.29578f;
    // d.x / d.y < 0, with a horizontal move read as +-infinity (right: positive, left: negative).
    const bool ratioNegative = d.y == 0.0f ? d.x < 0.0f : (d.x / d.y) < 0.0f;
    const float s = ratioNegative ? angle : -angle;
    dividend = std::fabs(std::cos((s + 45.0f) / 57.29578f) * 0.71428573f);
}

float TouchLineOverlapCheck::GetDistance(Engine::Vec2 p) const {
    return std::fabs(a * p.x + b * p.y + c);
}

}  // namespace Terrain
