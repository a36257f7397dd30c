#pragma once

#include <glm/glm.hpp>

#include "platform/DrawList.h"

namespace Engine {

/// What a drawable needs to know while adding its items for one frame.
struct DrawContext {
    DrawList& list;
    glm::mat4 viewProjection{1.0f};        ///< world to clip space of the main camera
    glm::vec2 screenSize{540.0f, 960.0f};  ///< game-screen pixels, the space of UI items
};

/// A mix-in for components that draw (mesh, line, sprite and particle renderers, canvas UI):
/// the scene collector asks every active, enabled one for its items once per drawn frame.
/// Items go into world space (with a depth) or into the UI in the order they are added.
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void CollectDraw(DrawContext& context) const = 0;
    /// An immediate-mode overlay (debug readouts) draws after every canvas, on top of the UI.
    virtual bool DrawsOverCanvases() const { return false; }
};

}  // namespace Engine
