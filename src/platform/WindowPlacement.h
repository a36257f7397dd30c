#pragma once
// The size of the game's first window: the size the player gave it last time while that still
// fits the display, else the largest window of the game's shape that fits the display's usable
// area (the screen less its panels), up to the game's own size.
#include <glm/glm.hpp>

namespace Engine {

class WindowPlacement {
public:
    /// Room kept for the window's frame and title bar, which the window system adds outside.
    static constexpr glm::ivec2 kFrame{16, 48};

    /// The largest size of `aspect` (width / height) no bigger than `preferred` that fits
    /// `usable` with room for the frame; never below `minimum`.
    static glm::ivec2 Fit(glm::ivec2 usable, float aspect, glm::ivec2 preferred, glm::ivec2 minimum);
    /// Whether a remembered size can be used again: at least `minimum` and within `usable`.
    static bool Usable(glm::ivec2 size, glm::ivec2 usable, glm::ivec2 minimum);
};

}  // namespace Engine
