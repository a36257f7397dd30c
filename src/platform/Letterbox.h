#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "platform/DrawList.h"

namespace Engine {

/// Fits the game screen (a fixed aspect, 9:16 portrait by default) centred inside an output of
/// any size, with bars on the two spare sides, and maps window points into game-screen pixels.
class Letterbox {
public:
    /// `aspect` is width / height; zero or less fills the whole output.
    explicit Letterbox(float aspect = 9.0f / 16.0f) : aspect_(aspect) {}

    float Aspect() const { return aspect_; }

    /// The game-screen rectangle inside an output of `outputW` x `outputH` pixels, in whole pixels.
    ScreenRect Viewport(int outputW, int outputH) const;

    /// Maps a point in window coordinates (which differ from output pixels on high-DPI screens)
    /// to game-screen pixels relative to the viewport's top-left corner. Empty when the point
    /// lies in a bar or outside the window.
    std::optional<glm::vec2> WindowToGame(glm::vec2 windowPoint, glm::ivec2 windowSize, glm::ivec2 outputSize) const;

    /// Like WindowToGame, but a point outside is pulled to the nearest edge of the game screen.
    glm::vec2 WindowToGameClamped(glm::vec2 windowPoint, glm::ivec2 windowSize, glm::ivec2 outputSize) const;

    /// The inverse of WindowToGame: where a game-screen pixel lies in window coordinates.
    glm::vec2 GameToWindow(glm::vec2 gamePoint, glm::ivec2 windowSize, glm::ivec2 outputSize) const;

private:
    float aspect_;
};

}  // namespace Engine
