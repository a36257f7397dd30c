/*
 * Works out a target rotation from a direction, a point or Euler angles, then passes it to the
 * quaternion overload of RotateGradual, which does the blending and writes the transform.
 */
#include "core/BodyController.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/Transform.h"

namespace CoreFramework {

using Engine::Quat;
using Engine::Vec3;

Quat BodyController::LookRotation(Vec3 direction) {
    const float len = glm::length(direction);
    // Written as !(len > 0) so that NaN is caught along with zero.
    if (!(len > 0) || !std::isfinite(len)) return Quat(1, 0, 0, 0);
    const Vec3 f = direction / len;
    Vec3 right = glm::cross(Vec3(0, 1, 0), f);
    // A vertical direction is parallel to world up, so the cross product vanishes and could not be
    // normalised.
    if (glm::length(right) < 1e-6f) right = Vec3(1, 0, 0);
    right = glm::normalize(right);
    const Vec3 up = glm::cross(f, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, up, f)));
}

void BodyController::RotateGradual(Quat rotation, float t, Space space) {
    const Quat r = GetTransform().LocalRotation();
    const Quat blended = glm::slerp(r, rotation, t);
    if (space == Space::Self)
        GetTransform().SetLocalRotation(blended);
    else
        GetTransform().SetRotation(blended);
}

void BodyController::RotateGradual(Vec3 direction, float t, Space space) {
    RotateGradual(LookRotation(direction), t, space);
}

void BodyController::RotateToGradual(Vec3 targetPosition, float t, Space space) {
    // A target at the object's own position gives a zero direction, so the blend heads for
    // identity.
    RotateGradual(targetPosition - GetTransform().Position(), t, space);
}

void BodyController::RotateToGradual(Vec3 /*targetPosition*/, float t, Space space, Vec3 axis) {
    RotateGradual(Quat(glm::radians(axis)), t, space);
}

}  // namespace CoreFramework
