/*
 * Reduces touch and mouse input to one pointer state per call, and tests whether a point lies on
 * the screen. While a touch exists the mouse is not read at all.
 */
#include "input/PrimaryPointer.h"

#include <cmath>

#include "platform/InputState.h"
#include "platform/Screen.h"

namespace Orvane::Maplewick::Input {

PrimaryPointer PrimaryPointer::Current() {
    using Engine::InputState;
    using Engine::TouchPhase;
    PrimaryPointer p;
    if (InputState::TouchCount() > 0) {
        const Engine::Touch& t = InputState::GetTouch(0);
        p.position = t.position;
        p.pressed = t.phase == TouchPhase::Began;
        p.released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        // On a touch, held is the opposite of released, so the frame of the press reports both
        // pressed and held.
        p.held = !p.released;
        return p;
    }
    p.position = InputState::MousePosition();
    p.pressed = InputState::GetMouseButtonDown(0);
    p.held = InputState::GetMouseButton(0);
    p.released = InputState::GetMouseButtonUp(0);
    return p;
}

// The edges count as inside: on a screen 1080 wide, x = 0 and x = 1080 both pass.
bool PrimaryPointer::IsOnScreen(Engine::Vec2 position) {
    return std::isfinite(position.x) && std::isfinite(position.y) && position.x >= 0 && position.y >= 0 &&
           position.x <= static_cast<float>(Engine::Screen::Width()) &&
           position.y <= static_cast<float>(Engine::Screen::Height());
}

}  // namespace Orvane::Maplewick::Input
