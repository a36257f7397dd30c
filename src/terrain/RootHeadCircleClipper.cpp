/*
 * Cuts one circle out of the terrain per Clip call. Clip first fixes clipPosition and radius, then
 * passes itself to ExecuteClip; the IClip methods answer from those two fields, so bounds, polygon
 * and block test describe the same circle.
 */
#include "terrain/RootHeadCircleClipper.h"

#include <cmath>

#include "platform/EngineError.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "terrain/CirclePolygon.h"
#include "terrain/DestructibleTerrain.h"

void RootHeadCircleClipper::Awake() {
    terrain = Engine::Runtime::FindObjectOfType<DestructibleTerrain>();
    radius = diameter * 0.5f;
    GetTransform().SetPosition({500, 500, 500});  // parked far from the ground until used
}

void RootHeadCircleClipper::Clip() {
    if (!terrain) throw Engine::NullReferenceError("RootHeadCircleClipper has no DestructibleTerrain");
    // Taken again on each cut so that a diameter changed since Awake counts.
    radius = diameter * 0.5f;
    // The node must have been moved from its parking place first.
    const Engine::Vec3 p = GetTransform().Position();
    // A position that is not finite gives bounds the terrain refuses, with one warning.
    clipPosition = Engine::Vec2(p.x, p.y) - terrain->GetPositionOffset();
    terrain->ExecuteClip(*this);
}

ClipBounds RootHeadCircleClipper::GetBounds() {
    return CirclePolygon::Bounds(clipPosition, radius);
}

std::vector<Engine::Vec2L> RootHeadCircleClipper::GetVertices() {
    return CirclePolygon::Circle(clipPosition, radius, segmentCount);
}

bool RootHeadCircleClipper::CheckBlockOverlapping(Engine::Vec2 p, float size) {
    return CirclePolygon::OverlapsBlock(clipPosition, radius, p, size);
}
