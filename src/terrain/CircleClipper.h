#pragma once
// The digging cutter of one root: a circle at the first dig point, then a capsule from the
// previous cut position to each new one, so that consecutive cuts join into one tunnel.
#include <vector>

#include "platform/Component.h"
#include "platform/InputState.h"
#include "terrain/CutShape.h"
#include "terrain/IClip.h"
#include "terrain/TouchLineOverlapCheck.h"

class DestructibleTerrain;
namespace Engine {
class Camera;
}
namespace Orvane::Maplewick::Digging {
class DiggingController;
}

class CircleClipper : public Engine::Component, public IClip {
public:
    Orvane::Maplewick::Digging::DiggingController* diggingManager = nullptr;  // not read here
    DestructibleTerrain* terrain = nullptr;
    float diameter = 1.2f;
    float radius = 1.2f;
    int segmentCount = 10;
    float touchMoveDistance = 0.1f;
    Terrain::TouchLineOverlapCheck touchLine;
    std::vector<Engine::Vec2L> vertices;
    Engine::Camera* mainCamera = nullptr;
    Engine::Vec2 clipPosition{0, 0};
    Engine::Vec2 _previousClipPos{0, 0};
    Engine::TouchPhase touchPhase = Engine::TouchPhase::Began;

    /// World z of the main camera's node (0 without a camera).
    float CameraZPosition() const;

    /// Finds the main camera and the scene's terrain.
    void Awake() override;

    /// Cuts a circle at a world (x, y) point. A non-finite point is refused with a warning.
    void Clip(Engine::Vec2 position);
    /// Cuts the capsule from the previous cut position to a world (x, y) point. A point equal to
    /// the previous one (no direction) or a non-finite one is refused with a warning.
    void ContinueClip(Engine::Vec2 position);

    /// Fills `vertices` with the circle around a terrain-local centre.
    void BuildVertices(Engine::Vec2 center);
    /// Fills `vertices` with the capsule from `begin` to `end` and sets `touchLine`.
    void BuildVertices(Engine::Vec2 begin, Engine::Vec2 end);

    /// The cut the mode stands for: a circle at clipPosition (began), the capsule from
    /// _previousClipPos to clipPosition (moved), else nothing.
    Terrain::CutShape Shape() const;
    ClipBounds GetBounds() override;
    std::vector<Engine::Vec2L> GetVertices() override { return vertices; }
    bool CheckBlockOverlapping(Engine::Vec2 p, float size) override;

private:
    DestructibleTerrain& Ground();
};
