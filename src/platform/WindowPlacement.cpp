/*
 * Picks window sizes by plain arithmetic on the values passed in: Fit computes a size that keeps a
 * shape, Usable tests an existing one.
 */
#include "platform/WindowPlacement.h"

#include <algorithm>
#include <cmath>

namespace Engine {

glm::ivec2 WindowPlacement::Fit(glm::ivec2 usable, float aspect, glm::ivec2 preferred, glm::ivec2 minimum) {
    if (aspect <= 0.0f || usable.x <= 0 || usable.y <= 0) return glm::max(preferred, minimum);
    // Height leads and width follows: usable 1366x768, preferred 540x960 and aspect 0.5625 leave
    // room 1350x720, giving 405x720.
    const glm::ivec2 room = glm::max(usable - kFrame, minimum);
    int h = std::min(preferred.y, room.y);
    int w = static_cast<int>(std::lround(static_cast<float>(h) * aspect));
    if (w > std::min(preferred.x, room.x)) {
        w = std::min(preferred.x, room.x);
        h = static_cast<int>(std::lround(static_cast<float>(w) / aspect));
    }
    return glm::max(glm::ivec2(w, h), minimum);
}

bool WindowPlacement::Usable(glm::ivec2 size, glm::ivec2 usable, glm::ivec2 minimum) {
    return size.x >= minimum.x && size.y >= minimum.y && size.x <= usable.x && size.y <= usable.y;
}

}  // namespace Engine
