#include "terrain/RuntimeCircleClipper.h"

#include <cmath>

#include "core/ServiceProvider.h"
#include "game/GameManager.h"
#include "input/InputManager.h"
#include "input/MaxDistanceSetter.h"
#include "platform/Camera.h"
#include "platform/EngineError.h"
#include "platform/Runtime.h"
#include "terrain/CirclePolygon.h"
#include "terrain/DestructibleTerrain.h"
#include "terrain/DiggingController.h"
#include "terrain/TouchUtility.h"

using Engine::Vec2;
using Orvane::Maplewick::GameManagement::GameManager;

float RuntimeCircleClipper::CameraZPosition() const {
    return mainCamera ? mainCamera->GetTransform().Position().z : 0.0f;
}

void RuntimeCircleClipper::Awake() {
    mainCamera = Engine::Camera::Main();
    radius = diameter * 0.5f;
    terrain = Engine::Runtime::FindObjectOfType<DestructibleTerrain>();
}

void RuntimeCircleClipper::Start() {
    _inputManager = &CoreFramework::ServiceProvider::GetService<Orvane::Maplewick::Input::InputManager>();
}

void RuntimeCircleClipper::UpdateTouch() {
    if (!diggingManager || !diggingManager->isMovementFree || !GameManager::isMovementFree) return;
    if (TouchUtility::TouchCount() < 1) return;
    if (!terrain) throw Engine::NullReferenceError("RuntimeCircleClipper has no DestructibleTerrain");
    if (!mainCamera) throw Engine::NullReferenceError("RuntimeCircleClipper has no main camera");

    const Engine::Touch& touch = TouchUtility::GetTouch(0);
    const Engine::Vec3 world = mainCamera->ScreenToWorldPoint({touch.position.x, touch.position.y, -CameraZPosition()});
    currentTouchPoint = Vec2(world.x, world.y) - terrain->GetPositionOffset();
    touchPhase = touch.phase;

    switch (touchPhase) {
        case Engine::TouchPhase::Began:
            StartClipping();
            break;
        case Engine::TouchPhase::Moved: {
            const Vec2 d = currentTouchPoint - previousTouchPoint;
            if (d.x * d.x + d.y * d.y > touchMoveDistance * touchMoveDistance) {
                if (_isBegan)
                    ContinueClipping();
                else
                    StartClipping();
            }
            break;
        }
        default:
            _isBegan = false;
            break;
    }
}

void RuntimeCircleClipper::StartClipping() {
    const Engine::Vec3 second = diggingManager->SecondLastDigPoint();
    const Vec2 s(second.x, second.y);
    BuildVertices(s - terrain->GetPositionOffset());
    terrain->ExecuteClip(*this);
    diggingManager->AddDigPoint(s);
    _isBegan = true;
    previousTouchPoint = currentTouchPoint;
    Orvane::Maplewick::Input::MaxDistanceSetter::Instance()->SelectOne(diggingManager);
}

void RuntimeCircleClipper::ContinueClipping() {
    BuildVertices(previousTouchPoint, currentTouchPoint);
    terrain->ExecuteClip(*this);
    diggingManager->AddDigPoint(currentTouchPoint + terrain->GetPositionOffset());
    previousTouchPoint = currentTouchPoint;
}

void RuntimeCircleClipper::BuildVertices(Vec2 center) {
    vertices = CirclePolygon::Circle(center, radius, segmentCount);
}

void RuntimeCircleClipper::BuildVertices(Vec2 begin, Vec2 end) {
    vertices.clear();
    touchLine = Terrain::TouchLineOverlapCheck(begin, end);
    vertices = CirclePolygon::Capsule(begin, end, radius, segmentCount, touchLine);
}

ClipBounds RuntimeCircleClipper::GetBounds() {
    switch (touchPhase) {
        case Engine::TouchPhase::Began:
            return {currentTouchPoint - radius, currentTouchPoint + radius};
        case Engine::TouchPhase::Moved:
            return {glm::min(currentTouchPoint, previousTouchPoint) - radius,
                    glm::max(currentTouchPoint, previousTouchPoint) + radius};
        default:
            return {};
    }
}

bool RuntimeCircleClipper::CheckBlockOverlapping(Vec2 p, float size) {
    switch (touchPhase) {
        case Engine::TouchPhase::Began:
            return std::fabs(currentTouchPoint.x - p.x) - radius - size * 0.5f < 0.0f &&
                   std::fabs(currentTouchPoint.y - p.y) - radius - size * 0.5f < 0.0f;
        case Engine::TouchPhase::Moved: {
            // A cut that starts in the moved phase (before any capsule) has no line yet: its
            // margin is unbounded, as dividing by the zero divisor would give.
            if (!(touchLine.dividend > 0.0f)) return true;
            return touchLine.GetDistance(p) - radius - size / touchLine.dividend < 0.0f;
        }
        default:
            return false;
    }
}
