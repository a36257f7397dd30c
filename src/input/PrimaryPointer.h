#pragma once
// The platform's primary pointer: the first touch when there is one, else the left mouse
// button. Pressed this frame, held (including the frame of the press), released this frame,
// and the position in screen pixels.
#include "platform/Types.h"

namespace Orvane::Maplewick::Input {

struct PrimaryPointer {
    bool pressed = false;
    bool held = false;
    bool released = false;
    Engine::Vec2 position{0, 0};

    /// This frame's state.
    static PrimaryPointer Current();
    /// The position is finite and inside the screen.
    static bool IsOnScreen(Engine::Vec2 position);
};

}  // namespace Orvane::Maplewick::Input
