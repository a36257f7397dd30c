/*
 * Measures how far the effector moved since the last update and adds a scaled, optionally smoothed
 * part to its own position.
 */
#include "core/ImpactReceiver.h"

#include <algorithm>
#include <glm/common.hpp>

#include "platform/Transform.h"

namespace CoreFramework {

void ImpactReceiver::Start() {
    if (effector) _lastPosition = effector->LocalPosition();
    sensitivity = std::clamp(sensitivity, 0.0f, 1.0f);
}

void ImpactReceiver::Update() {
    // _lastPosition stands still while receiving is off, so the first update afterwards applies
    // all the movement made meanwhile.
    if (!isReceiving || !effector) return;
    const Engine::Vec3 p = effector->LocalPosition();
    _impact = p - _lastPosition;
    Engine::Transform& own = GetTransform();
    const Engine::Vec3 target = own.LocalPosition() + _impact * sensitivity;
    own.SetLocalPosition(glm::mix(own.LocalPosition(), target, lerpDegree));
    _lastPosition = p;
}

}  // namespace CoreFramework
