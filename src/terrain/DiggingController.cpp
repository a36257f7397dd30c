#include "terrain/DiggingController.h"

#include <cmath>

#include "platform/GameObject.h"
#include "roots/RootCreator.h"

namespace Orvane::Maplewick::Digging {

DiggingController* DiggingController::CurrentDiggingController() {
    return _currentLife.expired() ? nullptr : _current;
}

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
    rootCreator = GetGameObject().GetComponentInParent<RootCreator>();
}

void DiggingController::OnDestroy() {
    if (_current == this) {
        _current = nullptr;
        _currentLife.reset();
    }
}

Engine::Vec3 DiggingController::LastDigPoint() const { return simplifiedClipPoints.back(); }

Engine::Vec3 DiggingController::SecondLastDigPoint() const {
    const size_t n = simplifiedClipPoints.size();
    return n < 2 ? LastDigPoint() : simplifiedClipPoints[n - 2];
}

Engine::Vec3 DiggingController::ClipperPoint() const {
    const size_t n = simplifiedClipPoints.size();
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
    const float d = glm::distance(LastDigPoint(), p);
    if (d < minDistanceBetweenPoints) return;
    _current = this;
    _currentLife = LifeToken();
    totalClipPoints.push_back(p);
    if (d >= simplificationDistance) simplifiedClipPoints.push_back(p);
}

}  // namespace Orvane::Maplewick::Digging
