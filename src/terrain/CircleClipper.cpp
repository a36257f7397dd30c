#include "terrain/CircleClipper.h"

#include <cmath>

#include "platform/Camera.h"
#include "platform/EngineError.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "terrain/CirclePolygon.h"
#include "terrain/DestructibleTerrain.h"

using Engine::Vec2;

namespace {
bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
}  // namespace

void CircleClipper::Awake() {
    mainCamera = Engine::Camera::Main();
    radius = diameter * 0.5f;
    terrain = Engine::Runtime::FindObjectOfType<DestructibleTerrain>();
}

float CircleClipper::CameraZPosition() const {
    return mainCamera ? mainCamera->GetTransform().Position().z : 0.0f;
}

DestructibleTerrain& CircleClipper::Ground() {
    if (!terrain) throw Engine::NullReferenceError("CircleClipper has no DestructibleTerrain");
    return *terrain;
}

void CircleClipper::Clip(Vec2 position) {
    if (!Finite(position)) {
        Engine::Log::Warning("Clip refused: its coordinates are not finite.");
        return;
    }
    DestructibleTerrain& ground = Ground();
    touchPhase = Engine::TouchPhase::Began;
    radius = diameter * 0.5f;
    clipPosition = position - ground.GetPositionOffset();
    BuildVertices(clipPosition);
    ground.ExecuteClip(*this);
    _previousClipPos = clipPosition;
}

void CircleClipper::ContinueClip(Vec2 position) {
    if (!Finite(position)) {
        Engine::Log::Warning("Clip refused: its coordinates are not finite.");
        return;
    }
    DestructibleTerrain& ground = Ground();
    const Vec2 next = position - ground.GetPositionOffset();
    if (next == _previousClipPos) {
        Engine::Log::Warning("Clip refused: a capsule needs two different end points.");
        return;
    }
    radius = diameter * 0.5f;
    touchPhase = Engine::TouchPhase::Moved;
    clipPosition = next;
    BuildVertices(_previousClipPos, clipPosition);
    ground.ExecuteClip(*this);
    _previousClipPos = clipPosition;
}

void CircleClipper::BuildVertices(Vec2 center) {
    vertices = CirclePolygon::Circle(center, radius, segmentCount);
}

void CircleClipper::BuildVertices(Vec2 begin, Vec2 end) {
    vertices.clear();
    touchLine = Terrain::TouchLineOverlapCheck(begin, end);
    vertices = CirclePolygon::Capsule(begin, end, radius, segmentCount, touchLine);
}

ClipBounds CircleClipper::GetBounds() {
    switch (touchPhase) {
        case Engine::TouchPhase::Began:
            return {clipPosition - radius, clipPosition + radius};
        case Engine::TouchPhase::Moved:
            return {glm::min(clipPosition, _previousClipPos) - radius,
                    glm::max(clipPosition, _previousClipPos) + radius};
        default:
            return {};
    }
}

bool CircleClipper::CheckBlockOverlapping(Vec2 p, float size) {
    switch (touchPhase) {
        case Engine::TouchPhase::Began:
            return CirclePolygon::OverlapsBlock(clipPosition, radius, p, size);
        case Engine::TouchPhase::Moved:
            return touchLine.GetDistance(p) - radius - size / touchLine.dividend < 0.0f;
        default:
            return false;
    }
}
