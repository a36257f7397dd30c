/*
 * Reads one pointer per frame and turns its samples into events in the camera's local frame.
 * Update picks the touch or the mouse and passes it to HandleTouch, which converts the screen
 * point and dispatches by phase to TouchDown, Hold or OnUp. The flag set at touch-down decides
 * whether the later samples of that gesture are reported. Start has to find the camera first,
 * since samples are dropped without one.
 */
#include "input/InputManager.h"

#include <algorithm>
#include <cmath>

#include "input/PrimaryPointer.h"
#include "platform/Camera.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/UIEventSystem.h"

namespace Orvane::Maplewick::Input {

namespace {
// The engine does not know the panel's density; Android's baseline density stands in.
constexpr float kScreenDpi = 160.0f;

bool Finite(Engine::Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

void InputManager::Start() {
    _mainCam = Engine::Camera::Main();
    // Five percent of the screen width divided by the density: 1080 pixels give 54 / 160 = 0.3375.
    SwipeDeadZone = static_cast<float>(Engine::Screen::Width()) * 0.05f / kScreenDpi;
}

void InputManager::Update() {
    using Engine::InputState;
    if (InputState::TouchCount() > 0) {
        const Engine::Touch& t = InputState::GetTouch(0);
        HandleTouch(t.fingerId, t.position, t.phase);
        return;
    }
    const Engine::Vec2 mouse = InputState::MousePosition();
    // These are separate tests, not a chain, so one frame can send several phases, in the order
    // press, move, release.
    if (InputState::GetMouseButtonDown(0)) HandleTouch(kMouseFingerId, mouse, Engine::TouchPhase::Began);
    if (InputState::GetMouseButton(0)) HandleTouch(kMouseFingerId, mouse, Engine::TouchPhase::Moved);
    if (InputState::GetMouseButtonUp(0)) HandleTouch(kMouseFingerId, mouse, Engine::TouchPhase::Ended);
}

void InputManager::HandleTouch(int fingerId, Engine::Vec2 screen, Engine::TouchPhase phase) {
    if (!_mainCam || !std::isfinite(screen.x) || !std::isfinite(screen.y)) return;
    if (!PrimaryPointer::IsOnScreen(screen)) {
        // Off the window: no new gesture and no movement, but a release still ends the gesture
        // (at the nearest edge) so that nothing stays held.
        if (phase != Engine::TouchPhase::Ended) return;
        screen = glm::clamp(screen, Engine::Vec2(0), Engine::Vec2(Engine::Screen::Width(), Engine::Screen::Height()));
    }
    const Engine::Vec3 world = _mainCam->ScreenToWorldPoint({screen.x, screen.y, 1.0f});
    if (!Finite(world)) return;
    LastTouchWorldPoint = world;
    // Local coordinates leave out the camera's own motion: a finger resting on the screen keeps
    // the same local point while the camera travels.
    const Engine::Vec3 local = _mainCam->GetTransform().InverseTransformPoint(world);
    switch (phase) {
        case Engine::TouchPhase::Began:
            TouchDown(local, fingerId);
            break;
        case Engine::TouchPhase::Moved:
            Hold(local);
            break;
        case Engine::TouchPhase::Ended:
            if (!_isClickedUI) OnUp.Invoke(local);
            break;
        case Engine::TouchPhase::Stationary:
        case Engine::TouchPhase::Canceled:
            break;
    }
}

void InputManager::TouchDown(Engine::Vec3 localPoint, int fingerId) {
    TotalTouchMovement = Engine::Vec3(0);
    Movement = Engine::Vec3(0);
    if (Engine::UIEventSystem::IsPointerOverUI(fingerId)) {
        // The flag holds for the whole gesture, so a press that began on a button stays silent
        // even after sliding off it.
        _isClickedUI = true;
        return;
    }
    _isClickedUI = false;
    OnTap.Invoke(localPoint);
}

void InputManager::Hold(Engine::Vec3 localPoint) {
    if (_isClickedUI) return;
    Movement = (localPoint - _lastTouchPosition) * movementMultiplier;
    // This adds signed vectors, so moving right and then back by the same amount sums to zero; it
    // is a net displacement, not a path length.
    TotalTouchMovement += Movement;
    OnHold.Invoke(localPoint, Movement);
    _lastTouchPosition = localPoint;
}

// Undoes the conversion made in HandleTouch, using the camera's transform at the time of the call.
// Without a camera the point comes back unchanged.
Engine::Vec3 InputManager::GetWorldPoint(Engine::Vec3 touchPosition) const {
    return _mainCam ? _mainCam->GetTransform().TransformPoint(touchPosition) : touchPosition;
}

Engine::Ray InputManager::GetTouchRay(Engine::Vec3 touchPosition) const {
    const Engine::Vec3 origin = _mainCam ? _mainCam->GetTransform().Position() : Engine::Vec3(0);
    return {origin, glm::normalize(GetWorldPoint(touchPosition) - origin)};
}

// Uses the stored world point, so the ray still passes through it if the camera has moved since
// the sample.
Engine::Ray InputManager::GetLastTouchRay() const {
    const Engine::Vec3 origin = _mainCam ? _mainCam->GetTransform().Position() : Engine::Vec3(0);
    return {origin, glm::normalize(LastTouchWorldPoint - origin)};
}

}  // namespace Orvane::Maplewick::Input
