#pragma once
// A cutter driven by the first touch every frame while movement is free: a circle when the touch
// begins (around the digging controller's second-last dig point), then a capsule from the
// previous touch point for every move longer than touchMoveDistance, each offered to the
// digging controller as a dig point.
#include <vector>

#include "platform/Component.h"
#include "platform/InputState.h"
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

    void UpdateTouch();
    void StartClipping();
    void ContinueClipping();

    void BuildVertices(Engine::Vec2 center);
    void BuildVertices(Engine::Vec2 begin, Engine::Vec2 end);

    ClipBounds GetBounds() override;
    std::vector<Engine::Vec2L> GetVertices() override { return vertices; }
    bool CheckBlockOverlapping(Engine::Vec2 p, float size) override;
};
