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
    const Engine::Vec2 at = Engine::Vec2(p.x, p.y) - terrain->GetPositionOffset();
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) {
        Engine::Log::Warning("Clip refused: its coordinates are not finite.");
        return;
    }
    clipPosition = at;
    terrain->ExecuteClip(*this);
}

ClipBounds StartupCircleClipper::GetBounds() { return {clipPosition - radius, clipPosition + radius}; }

std::vector<Engine::Vec2L> StartupCircleClipper::GetVertices() {
    return CirclePolygon::Circle(clipPosition, radius, segmentCount);
}

bool StartupCircleClipper::CheckBlockOverlapping(Engine::Vec2 p, float size) {
    return std::fabs(clipPosition.x - p.x) - radius - size * 0.5f < 0.0f &&
           std::fabs(clipPosition.y - p.y) - radius - size * 0.5f < 0.0f;
}
