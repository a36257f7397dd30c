/*
 * Converts between world floats and scaled integer points, and provides line and cross product
 * helpers.
 */
#include "terrain/VectorEx.h"

#include <cmath>
#include <cstdint>

namespace {

// The largest magnitude the polygon clipper accepts; saturating here keeps every converted
// point usable by it.
constexpr long long kMaxScaled = 0x3FFFFFFFFFFFFFFFLL;

// Multiplies by the scale and drops the fraction, so 1.5 becomes 150000. NaN is tested first
// because it fails both range comparisons and would reach the cast, which is undefined for it.
long long ScaleTruncated(float v) {
    const float scaled = v * VectorEx::float2int64;
    if (std::isnan(scaled)) return 0;
    if (scaled >= static_cast<float>(kMaxScaled)) return kMaxScaled;
    if (scaled <= -static_cast<float>(kMaxScaled)) return -kMaxScaled;
    return static_cast<long long>(scaled);
}

}  // namespace

// The squares are summed in 64-bit integers, which fits while each difference stays below 2^31
// units.
VectorEx::Line::Line(Engine::Vec2L p1, Engine::Vec2L p2) {
    const long long dx = p2.x - p1.x;
    const long long dy = p2.y - p1.y;
    const float len = static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
    a = static_cast<float>(-dy) / len;
    b = static_cast<float>(dx) / len;
    c = -(a * static_cast<float>(p1.x) + b * static_cast<float>(p1.y));
    angle = 0.0f;
}

// For (0,0) to (0,2) this gives a = -1, b = 0, c = 0 and an angle of 90.
VectorEx::Line::Line(Engine::Vec2 p1, Engine::Vec2 p2) {
    const float dx = p2.x - p1.x;
    const float dy = p2.y - p1.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    a = -dy / len;
    b = dx / len;
    c = -(a * p1.x + b * p1.y);
    angle = std::atan2(-a, b) * 57.29578f;
}

float VectorEx::Line::GetDistance(Engine::Vec2L p) const {
    return std::fabs(a * static_cast<float>(p.x) + b * static_cast<float>(p.y) + c);
}

float VectorEx::Line::GetDistance(Engine::Vec2 p) const {
    return std::fabs(a * p.x + b * p.y + c);
}

Engine::Vec2L VectorEx::ToVec2L(Engine::Vec2 p) {
    return Engine::Vec2L{ScaleTruncated(p.x), ScaleTruncated(p.y)};
}

// A float holds integers exactly only up to 2^24, so coordinates beyond about 167 world units may
// be rounded.
Engine::Vec2 VectorEx::ToVec2(Engine::Vec2L p) {
    return Engine::Vec2(static_cast<float>(p.x) / float2int64, static_cast<float>(p.y) / float2int64);
}

Engine::Vec3 VectorEx::ToVec3(Engine::Vec2L p) {
    return Engine::Vec3(static_cast<float>(p.x) / float2int64, static_cast<float>(p.y) / float2int64, 0.0f);
}

Engine::Vec3 VectorEx::ToVec3(Engine::Vec2 p) {
    return Engine::Vec3(p.x, p.y, 0.0f);
}

// Positive when b lies counter-clockwise of a: (1,0) and (0,1) give 1.
float VectorEx::Cross(Engine::Vec2 a, Engine::Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Turns a by 90 degrees counter-clockwise and scales it by s; a negative s turns it the other way.
Engine::Vec2 VectorEx::Cross(Engine::Vec2 a, float s) {
    return Engine::Vec2(-a.y * s, a.x * s);
}
