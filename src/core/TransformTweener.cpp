/*
 * Moves the component's own transform towards a target with a routine that writes one blended pose
 * per frame. Each tween stops the one before it, takes a new serial and starts its routine through
 * Begin; at its end the routine reports to Finished, which clears the shared tween state only for
 * the latest serial.
 */
#include "core/TransformTweener.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/GameTime.h"
#include "platform/Transform.h"

namespace CoreFramework {

using Engine::Quat;
using Engine::Vec3;

namespace {
Quat Nlerp(Quat a, Quat b, float t) {
    // The shorter way round, as a normalised linear blend of the two quaternions.
    if (glm::dot(a, b) < 0) b = -b;
    // The blend of two unit quaternions is shorter than 1. Halfway from (1, 0, 0, 0) to (0, 1, 0,
    // 0) it is (0.5, 0.5, 0, 0), length about 0.71, and must be scaled back to be a rotation.
    return glm::normalize(
        Quat(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t));
}
}  // namespace

// The transform stays at the last pose written, and the next tween starts from there.
void TransformTweener::StopIfTweening() {
    if (_tweening && _currentRoutine) StopRoutine(_currentRoutine);
    _currentRoutine = {};
    _tweening = false;
}

void TransformTweener::Begin(Engine::Routine routine) {
    // Set before the start, because a routine that ends at once clears the flag through Finished;
    // setting it afterwards would leave it stuck on true.
    _tweening = true;
    Engine::RoutineHandle handle = StartRoutine(std::move(routine));
    // A tween of no time ends inside StartRoutine; its handle is already spent.
    if (_tweening) _currentRoutine = handle;
}

void TransformTweener::Finished(unsigned serial) {
    // An older routine must not clear the flag and handle of the tween that replaced it.
    if (serial != _serial) return;
    _tweening = false;
    _currentRoutine = {};
}

void TransformTweener::MakeTween(Engine::Transform* targetTransform, float tweenTime) {
    StopIfTweening();
    // A call without a target just stops the running tween.
    if (!targetTransform) return;
    Begin(NodeTween(targetTransform, tweenTime, ++_serial));
}

void TransformTweener::MakeTween(Vec3 position, Quat rotation, float tweenTime, Space space) {
    StopIfTweening();
    Begin(PoseTween(position, rotation, tweenTime, space, ++_serial));
}

Engine::Routine TransformTweener::NodeTween(Engine::Transform* targetTransform, float tweenTime, unsigned serial) {
    float elapsed = 0;
    // The start pose is taken once, while the target is read again every frame, so the target has
    // to outlive the tween.
    const Vec3 startPos = GetTransform().Position();
    const Quat startRot = GetTransform().Rotation();
    // This test also guards the division: a tweenTime of 0 or less never enters the loop.
    while (elapsed < tweenTime) {
        TweenInFrameWorld(startPos, startRot, *targetTransform, elapsed / tweenTime);
        elapsed += Engine::GameTime::DeltaTime();
        co_await Engine::NextFrame();
    }
    Finished(serial);
}

// The pose is passed by value because the routine lives on after MakeTween returns.
Engine::Routine TransformTweener::PoseTween(Vec3 position, Quat rotation, float tweenTime, Space space,
                                            unsigned serial) {
    float elapsed = 0;
    const bool local = space == Space::Self;
    // The start is read in the same space as the target; mixing the two would make the object jump
    // under a moved parent.
    const Vec3 startPos = local ? GetTransform().LocalPosition() : GetTransform().Position();
    const Quat startRot = local ? GetTransform().LocalRotation() : GetTransform().Rotation();
    while (elapsed < tweenTime) {
        if (local)
            TweenInFrameLocal(startPos, startRot, position, rotation, elapsed / tweenTime);
        else
            TweenInFrameWorld(startPos, startRot, position, rotation, elapsed / tweenTime);
        // Time is added after the pose is written, so the first step has ratio 0; with a tweenTime
        // of 0.5 and frames of 0.1 seconds the second has 0.2.
        elapsed += Engine::GameTime::DeltaTime();
        co_await Engine::NextFrame();
    }
    Finished(serial);
}

void TransformTweener::TweenInFrameWorld(Vec3 startPos, Quat startRot, Vec3 targetPos, Quat targetRotation,
                                         float ratio) {
    GetTransform().SetPosition(glm::mix(startPos, targetPos, ratio));
    GetTransform().SetRotation(Nlerp(startRot, targetRotation, ratio));
}

void TransformTweener::TweenInFrameWorld(Vec3 startPos, Quat startRot, const Engine::Transform& targetTransform,
                                         float ratio) {
    TweenInFrameWorld(startPos, startRot, targetTransform.LocalPosition(), targetTransform.Rotation(), ratio);
}

void TransformTweener::TweenInFrameLocal(Vec3 startPos, Quat startRot, Vec3 targetPos, Quat targetRotation,
                                         float ratio) {
    GetTransform().SetLocalPosition(glm::mix(startPos, targetPos, ratio));
    GetTransform().SetLocalRotation(Nlerp(startRot, targetRotation, ratio));
}

void TransformTweener::TweenInFrameLocal(Vec3 startPos, Quat startRot, const Engine::Transform& targetTransform,
                                         float ratio) {
    TweenInFrameLocal(startPos, startRot, targetTransform.LocalPosition(), targetTransform.Rotation(), ratio);
}

}  // namespace CoreFramework
