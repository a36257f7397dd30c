#pragma once
// Turns its own object part of the way towards a rotation, a direction or a point, once per
// call.
#include "core/Space.h"
#include "platform/Component.h"
#include "platform/Types.h"

namespace CoreFramework {

class BodyController : public Engine::Component {
public:
    /// Spherical blend from the local rotation towards `rotation` by t, written as the local
    /// rotation (Self) or the world rotation (World).
    void RotateGradual(Engine::Quat rotation, float t, Space space);
    /// Towards looking along `direction`, with world up.
    void RotateGradual(Engine::Vec3 direction, float t, Space space);
    /// Towards looking at a world point.
    void RotateToGradual(Engine::Vec3 targetPosition, float t, Space space);
    /// Towards the rotation of the Euler angles `axis` (degrees); the point does not change it.
    void RotateToGradual(Engine::Vec3 targetPosition, float t, Space space, Engine::Vec3 axis);

    /// The rotation whose forward (+z) axis points along `direction`, its up axis as near world up
    /// as it can be. Straight up or down, world right stays its right axis. Identity for a zero
    /// direction.
    static Engine::Quat LookRotation(Engine::Vec3 direction);
};

}  // namespace CoreFramework
