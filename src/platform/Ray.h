#pragma once
// A half-line in world space, as cast from the camera through a screen point.
#include "platform/Types.h"

namespace Engine {

struct Ray {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1};  // need not be unit length
    Vec3 GetPoint(float distance) const { return origin + glm::normalize(direction) * distance; }
};

}  // namespace Engine
