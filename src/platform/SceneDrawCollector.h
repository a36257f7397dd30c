#pragma once

#include <glm/glm.hpp>

#include "platform/DrawList.h"

namespace Engine {

/// Walks the live scenes and turns their renderable components into a DrawList seen through
/// the main camera. Only active objects with enabled components are drawn.
class SceneDrawCollector {
public:
    /// Height of the world the fallback camera shows when the scene has none.
    static constexpr float kFallbackViewHeight = 16.0f;

    /// Clears and fills `list` for a game screen of `screenSize` pixels; returns the
    /// world-to-clip matrix to draw it with.
    glm::mat4 Collect(DrawList& list, glm::vec2 screenSize);
};

}  // namespace Engine
