#pragma once
// Shared vector types used by the terrain geometry until the engine's common type header lands.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
struct Vec2L {
    long long x, y;
};
inline bool operator==(const Vec2L& a, const Vec2L& b) { return a.x == b.x && a.y == b.y; }
}  // namespace Engine
