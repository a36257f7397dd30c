/*
 * Grows a root's path point by point and answers whether a next step is allowed. Start seeds both
 * lists and opens the first hole; AddDigPoint then appends accepted points and moves the cutter
 * along, while IsValid and its distance and cast tests only read the path. Points are stored with
 * z 0, so the obstacle cast adds _zOffset to return to the start's plane. AddDigPoint does not
 * call IsValid, so that check is up to the caller.
 */
#include "terrain/DiggingController.h"
#include "core/GameNames.h"

#include <cmath>

#include "input/MaxDistanceSetter.h"
#include "platform/GameObject.h"
#include "platform/PhysicsLayers.h"
#include "platform/PhysicsWorld.h"
#include "terrain/CircleClipper.h"

namespace Orvane::Maplewick::Digging {

Engine::Vec3 DiggingController::StartPosition() const {
    // Without a start marker the controller's own node is the start.
    return rootStartPoint ? rootStartPoint->Position() : GetTransform().Position();
}

void DiggingController::Initialize() {
    const Engine::Vec3 start = StartPosition();
    totalClipPoints = {Engine::Vec3(start.x, start.y, 0)};
    simplifiedClipPoints = totalClipPoints;
}

void DiggingController::Start() {
    Initialize();
    _zOffset = {0, 0, StartPosition().z};
    _circleClipper = GetGameObject().AddComponent<CircleClipper>();
    const Engine::Vec3 start = StartPosition();
    _circleClipper->Clip({start.x, start.y});
}

Engine::Vec3 DiggingController::LastDigPoint() const {
    // Needs a non-empty list, so Initialize must have run: back() on an empty vector is undefined.
    return simplifiedClipPoints.back();
}

Engine::Vec3 DiggingController::SecondLastDigPoint() const {
    const size_t n = simplifiedClipPoints.size();
    return n < 2 ? LastDigPoint() : simplifiedClipPoints[n - 2];
}

Engine::Vec3 DiggingController::ClipperPoint() const {
    const size_t n = simplifiedClipPoints.size();
    // With 7 points this is index 2, so four newer points lie ahead of it.
    return n < 5 ? LastDigPoint() : simplifiedClipPoints[n - 5];
}

Engine::Vec3 DiggingController::CurrentRootDirection() const {
    const Engine::Vec3 d = LastDigPoint() - SecondLastDigPoint();
    const float len = glm::length(d);
    return len > 0 ? d / len : Engine::Vec3(0);
}

void DiggingController::AddDigPoint(Engine::Vec2 point) {
    if (totalClipPoints.empty() || simplifiedClipPoints.empty()) return;
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return;
    const Engine::Vec3 p(point.x, point.y, 0);
    // Measured from the last simplified point, not the last accepted one. With a minimum of 0.3
    // and a spacing of 0.5, a point 0.4 away joins only totalClipPoints, and the next is still
    // measured from the old place.
    const float d = glm::distance(LastDigPoint(), p);
    if (d < minDistanceBetweenPoints) return;
    _level.lastDug.Set(this);
    totalClipPoints.push_back(p);
    if (_circleClipper) _circleClipper->ContinueClip(point);
    if (d >= simplificationDistance) simplifiedClipPoints.push_back(p);
}

bool DiggingController::IsValid(Engine::Vec3 point) const {
    if (!isMovementFree) return false;
    auto* setter = _level.maxDistance.Get();
    if (setter && setter->selectedController && setter->selectedController != this) return false;
    if (HasObstacleAhead(point)) return false;
    return IsDistanceValid(point);
}

bool DiggingController::HasObstacleAhead(Engine::Vec3 point) const {
    const Engine::Vec3 from = SecondLastDigPointZOffsetted();
    const Engine::Vec3 delta = point - from;
    const float distance = glm::length(delta);
    // The negated test also catches NaN, and a zero length would divide by zero below; both count
    // as no obstacle.
    if (!(distance > 0) || !std::isfinite(distance)) return false;
    return Engine::PhysicsWorld::Instance().SphereCast(from, 0.03f, delta / distance, distance,
                                                       Engine::PhysicsLayers::GetMask({GameNames::Layers::Rock}));
}

bool DiggingController::IsDistanceValid(Engine::Vec3 point) const {
    if (totalClipPoints.empty()) return false;
    auto* setter = _level.maxDistance.Get();
    const float maxDistance = setter ? setter->maxDistance : 2.0f;
    // Any z in the point adds to the distance, and exactly maxDistance is already too far.
    return glm::distance(totalClipPoints.back(), point) < maxDistance;
}

bool DiggingController::IsHitDigArea(Engine::Vec3 point) const {
    return Engine::PhysicsWorld::Instance().Raycast(Engine::Ray{point, {0, 0, 1}}, 10,
                                                    Engine::PhysicsLayers::GetMask({GameNames::Layers::DigArea}));
}

Engine::Routine DiggingController::ClipRoutine() {
    while (true) {
        const Engine::Vec3 p = ClipperPoint();
        if (_circleClipper) _circleClipper->ContinueClip({p.x, p.y});
        // The wait hands control back on each pass; without it the loop would never yield.
        co_await Engine::WaitSeconds(0.05);
    }
}

}  // namespace Orvane::Maplewick::Digging
