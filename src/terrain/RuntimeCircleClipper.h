#pragma once
// A cutter driven by the first touch every frame while movement is free: a circle when the touch
// begins (around the digging controller's second-last dig point), then a capsule from the
// previous touch point for every move longer than touchMoveDistance, each offered to the
// digging controller as a dig point.
#include <vector>

#include "core/LevelContext.h"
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
namespace Orvane::Maplewick::Input {
class InputManager;
}

class RuntimeCircleClipper : public Engine::Component, public IClip {
public:
    explicit RuntimeCircleClipper(CoreFramework::LevelContext& level) : _level(level) {}

    Orvane::Maplewick::Digging::DiggingController* diggingManager = nullptr;  // content
    DestructibleTerrain* terrain = nullptr;
    float diameter = 1.2f;
    float radius = 1.2f;
    int segmentCount = 10;
    float touchMoveDistance = 0.1f;
    Engine::Vec2 currentTouchPoint{0, 0};
    Engine::Vec2 previousTouchPoint{0, 0};
    Engine::TouchPhase touchPhase = Engine::TouchPhase::Began;
    Terrain::TouchLineOverlapCheck touchLine;
    std::vector<Engine::Vec2L> vertices;
    Engine::Camera* mainCamera = nullptr;
    bool _isBegan = false;
    Orvane::Maplewick::Input::InputManager* _inputManager = nullptr;

    /// World z of the main camera's node (0 without a camera).
    float CameraZPosition() const;

    void Awake() override;
    void Start() override;
    void Update() override { UpdateTouch(); }

    /// Reads touch 0 and cuts: a circle when it begins, a capsule per long enough move.
    void UpdateTouch();
    /// Cuts a circle around the digging controller's second-last dig point and offers it.
    void StartClipping();
    /// Cuts the capsule from the previous touch point to the current one and offers it.
    void ContinueClipping();

    /// Fills `vertices` with the circle around a terrain-local centre.
    void BuildVertices(Engine::Vec2 center);
    /// Fills `vertices` with the capsule from `begin` to `end` and sets `touchLine`.
    void BuildVertices(Engine::Vec2 begin, Engine::Vec2 end);

    /// The cut the mode stands for: the circle of the last StartClipping (began), the capsule
    /// from previousTouchPoint to currentTouchPoint (moved), else nothing.
    Terrain::CutShape Shape() const;
    ClipBounds GetBounds() override;
    std::vector<Engine::Vec2L> GetVertices() override { return vertices; }
    bool CheckBlockOverlapping(Engine::Vec2 p, float size) override;

private:
    CoreFramework::LevelContext& _level;
    Engine::Vec2 _circleCentre{0, 0};
};
