/*
 * Cuts a single circle at the node's position when Start runs. Awake must come first, as it finds
 * the terrain and derives the radius; Start then stores the terrain-local centre and hands this
 * object to the terrain, whose questions about bounds, vertices and overlap are answered from
 * those stored values.
 */
#include "terrain/StartupCircleClipper.h"

#include <cmath>

#include "platform/EngineError.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "terrain/CirclePolygon.h"
#include "terrain/DestructibleTerrain.h"

void StartupCircleClipper::Awake() {
    radius = diameter * 0.5f;
    terrain = Engine::Runtime::FindObjectOfType<DestructibleTerrain>();
}

void StartupCircleClipper::Start() {
    if (!terrain) throw Engine::NullReferenceError("StartupCircleClipper has no DestructibleTerrain");
    const Engine::Vec3 p = GetTransform().Position();
    // A position that is not finite gives bounds the terrain refuses, with one warning.
    clipPosition = Engine::Vec2(p.x, p.y) - terrain->GetPositionOffset();
    terrain->ExecuteClip(*this);
}

ClipBounds StartupCircleClipper::GetBounds() {
    return CirclePolygon::Bounds(clipPosition, radius);
}

std::vector<Engine::Vec2L> StartupCircleClipper::GetVertices() {
    return CirclePolygon::Circle(clipPosition, radius, segmentCount);
}

bool StartupCircleClipper::CheckBlockOverlapping(Engine::Vec2 p, float size) {
    return CirclePolygon::OverlapsBlock(clipPosition, radius, p, size);
}
