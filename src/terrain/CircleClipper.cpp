/*
 * Turns dig positions into cuts on the terrain. Clip starts a tunnel with a circle, and each
 * ContinueClip sweeps a capsule from the last accepted position, so Clip has to come first. Both
 * store the phase, radius, position and vertices before calling ExecuteClip, which receives this
 * object as the cutter. A refused point changes none of that state, so the next accepted one
 * bridges the gap.
 */
#include "terrain/CircleClipper.h"

#include <cmath>

#include "platform/Camera.h"
#include "platform/EngineError.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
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
    // Derived again for each cut, so a diameter changed after Awake takes effect.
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
    // Compared in terrain-local coordinates, the space in which the previous position is stored.
    if (next == _previousClipPos) {
        Engine::Log::Warning("Clip refused: a capsule needs two different end points.");
        return;
    }
    radius = diameter * 0.5f;
    touchPhase = Engine::TouchPhase::Moved;
    clipPosition = next;
    BuildVertices(_previousClipPos, clipPosition);
    ground.ExecuteClip(*this);
    // Advances only after the cut: Shape() uses it as the capsule's start, and moving it earlier
    // would give both ends the same point while ExecuteClip runs.
    _previousClipPos = clipPosition;
}

void CircleClipper::BuildVertices(Vec2 center) {
    vertices = Terrain::CutShape::Circle(center, radius).Polygon(segmentCount);
}

void CircleClipper::BuildVertices(Vec2 begin, Vec2 end) {
    // Comes before the polygon because the capsule is built along this line; Shape() reuses it
    // later for the overlap test.
    touchLine = Terrain::TouchLineOverlapCheck(begin, end);
    vertices = Terrain::CutShape::Capsule(begin, end, radius, touchLine).Polygon(segmentCount);
}

Terrain::CutShape CircleClipper::Shape() const {
    return Terrain::CutShape::ForPhase(touchPhase, clipPosition, _previousClipPos, radius, touchLine);
}

ClipBounds CircleClipper::GetBounds() {
    return Shape().Bounds();
}

bool CircleClipper::CheckBlockOverlapping(Vec2 p, float size) {
    return Shape().OverlapsBlock(p, size);
}
