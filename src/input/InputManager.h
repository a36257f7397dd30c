#pragma once
// Turns the first touch (or the mouse when there is no touch) into tap, hold and up events,
// and answers where a touch lies in the world. Event positions are in the main camera node's
// local frame, one world unit in front of the camera.
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/InputState.h"
#include "platform/Ray.h"
#include "platform/Types.h"

namespace Engine {
class Camera;
}

namespace Orvane::Maplewick::Input {

enum class Direction {
    None = 0,
    Left = 1,
    Right = 2,
    Up = 3,
    Down = 4,
    TopLeft = 5,
    TopRight = 6,
    BottomLeft = 7,
    BottomRight = 8,
    Forward = 9,
    Backward = 10,
};

enum class InputMechanicType { Swipe = 0 };

class InputManager : public Engine::Component {
public:
    /// Pointer id of the mouse.
    static constexpr int kMouseFingerId = -1;
    static constexpr float DeadZoneLength = 0.5f;

    /// Declared gesture mechanics of the content; nothing reads them.
    std::vector<InputMechanicType> inputMechanisTypes;
    /// A touch went down outside the UI.
    Engine::Event<Engine::Vec3> OnTap;
    /// That touch ended.
    Engine::Event<Engine::Vec3> OnUp;
    /// That touch moved this frame: (position, movement already multiplied).
    Engine::Event<Engine::Vec3, Engine::Vec3> OnHold;
    /// Declared; no swipe recognition raises it.
    Engine::Event<Direction> SwipeHappened;

    Engine::Vec3 LastTouchWorldPoint{0, 0, 0};
    Engine::Vec3 Movement{0, 0, 0};
    /// Sum of Movement since the last touch-down; kept after release.
    Engine::Vec3 TotalTouchMovement{0, 0, 0};
    float movementMultiplier = 10;
    Direction SwipeDirection = Direction::None;
    float SwipeDeadZone = 0;

    bool IsSwiped() const { return _isSwiped; }
    void SetIsSwiped(bool v) { _isSwiped = v; }
    Engine::Camera* MainCam() const { return _mainCam; }
    void SetMainCam(Engine::Camera* camera) { _mainCam = camera; }
    /// The current touch began over the UI (also before the first touch).
    bool IsClickedUI() const { return _isClickedUI; }

    /// The camera node's local-to-world transform applied to an event position.
    Engine::Vec3 GetWorldPoint(Engine::Vec3 touchPosition) const;
    Engine::Ray GetTouchRay(Engine::Vec3 touchPosition) const;
    Engine::Ray GetLastTouchRay() const;

    /// Handles one pointer sample as the frame update does (screen pixels).
    void HandleTouch(int fingerId, Engine::Vec2 screenPosition, Engine::TouchPhase phase);

    void Start() override;
    void Update() override;

private:
    void TouchDown(Engine::Vec3 localPoint, int fingerId);
    void Hold(Engine::Vec3 localPoint);

    Engine::Vec3 _lastTouchPosition{0, 0, 0};
    bool _isClickedUI = true;
    bool _isSwiped = false;
    Engine::Camera* _mainCam = nullptr;
};

}  // namespace Orvane::Maplewick::Input
