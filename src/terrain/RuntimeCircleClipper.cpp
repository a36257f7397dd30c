/*
 * Turns the first touch into cuts in the terrain and points on the dig path. UpdateTouch converts
 * the touch to terrain-local coordinates, then starts with a circle or continues with a capsule
 * from the previous touch point to the current one. Each cut sets up the polygon and shape fields
 * before ExecuteClip, because the bounds and block test are rebuilt from those fields through
 * Shape.
 */
#include "terrain/RuntimeCircleClipper.h"

#include <cmath>

#include "core/LevelContext.h"
#include "input/InputManager.h"
#include "input/MaxDistanceSetter.h"
#include "platform/Camera.h"
#include "platform/EngineError.h"
#include "platform/Runtime.h"
#include "terrain/DestructibleTerrain.h"
#include "terrain/DiggingController.h"
#include "terrain/TouchUtility.h"

using Engine::Vec2;

float RuntimeCircleClipper::CameraZPosition() const {
    return mainCamera ? mainCamera->GetTransform().Position().z : 0.0f;
}

void RuntimeCircleClipper::Awake() {
    mainCamera = Engine::Camera::Main();
    radius = diameter * 0.5f;
    terrain = Engine::Runtime::FindObjectOfType<DestructibleTerrain>();
}

void RuntimeCircleClipper::Start() {
    _inputManager = &*_level.input;
}

void RuntimeCircleClipper::UpdateTouch() {
    if (!diggingManager || !diggingManager->isMovementFree || !_level.flags.isMovementFree) return;
    if (TouchUtility::TouchCount() < 1) return;
    if (!terrain) throw Engine::NullReferenceError("RuntimeCircleClipper has no DestructibleTerrain");
    if (!mainCamera) throw Engine::NullReferenceError("RuntimeCircleClipper has no main camera");

    const Engine::Touch& touch = TouchUtility::GetTouch(0);
    // The third value is the depth from the camera to the plane z = 0: a camera at z = -10 passes
    // 10.
    const Engine::Vec3 world = mainCamera->ScreenToWorldPoint({touch.position.x, touch.position.y, -CameraZPosition()});
    currentTouchPoint = Vec2(world.x, world.y) - terrain->GetPositionOffset();
    touchPhase = touch.phase;

    switch (touchPhase) {
        case Engine::TouchPhase::Began:
            StartClipping();
            break;
        case Engine::TouchPhase::Moved: {
            const Vec2 d = currentTouchPoint - previousTouchPoint;
            // Compares squares, which spares a square root. A shorter move leaves
            // previousTouchPoint alone, so slow drags add up until they pass the threshold.
            if (d.x * d.x + d.y * d.y > touchMoveDistance * touchMoveDistance) {
                if (_isBegan)
                    ContinueClipping();
                else
                    StartClipping();
            }
            break;
        }
        default:
            // After any other phase, the next long enough move starts again with a circle instead
            // of joining onto the old stroke.
            _isBegan = false;
            break;
    }
}

void RuntimeCircleClipper::StartClipping() {
    // The opening circle lies on the path's second-last point, not under the finger.
    const Engine::Vec3 second = diggingManager->SecondLastDigPoint();
    const Vec2 s(second.x, second.y);
    // The cut is a circle whatever the touch's phase, and its bounds follow the circle.
    touchPhase = Engine::TouchPhase::Began;
    _circleCentre = s - terrain->GetPositionOffset();
    BuildVertices(_circleCentre);
    terrain->ExecuteClip(*this);
    // Takes world coordinates, unlike the cut. While the path holds only its start, this point is
    // at distance 0 and a positive minimum distance rejects it.
    diggingManager->AddDigPoint(s);
    _isBegan = true;
    previousTouchPoint = currentTouchPoint;
    if (auto* setter = _level.maxDistance.Get()) setter->SelectOne(diggingManager);
}

void RuntimeCircleClipper::ContinueClipping() {
    BuildVertices(previousTouchPoint, currentTouchPoint);
    terrain->ExecuteClip(*this);
    diggingManager->AddDigPoint(currentTouchPoint + terrain->GetPositionOffset());
    // Advanced only after the cut, since Shape reads previousTouchPoint as the capsule's other end
    // during ExecuteClip.
    previousTouchPoint = currentTouchPoint;
}

void RuntimeCircleClipper::BuildVertices(Vec2 center) {
    vertices = Terrain::CutShape::Circle(center, radius).Polygon(segmentCount);
}

void RuntimeCircleClipper::BuildVertices(Vec2 begin, Vec2 end) {
    // Kept in a field so that Shape later works with the same line as this polygon.
    touchLine = Terrain::TouchLineOverlapCheck(begin, end);
    vertices = Terrain::CutShape::Capsule(begin, end, radius, touchLine).Polygon(segmentCount);
}

Terrain::CutShape RuntimeCircleClipper::Shape() const {
    return Terrain::CutShape::ForPhase(touchPhase,
                                       touchPhase == Engine::TouchPhase::Began ? _circleCentre : currentTouchPoint,
                                       previousTouchPoint, radius, touchLine);
}

ClipBounds RuntimeCircleClipper::GetBounds() {
    return Shape().Bounds();
}

bool RuntimeCircleClipper::CheckBlockOverlapping(Vec2 p, float size) {
    return Shape().OverlapsBlock(p, size);
}
