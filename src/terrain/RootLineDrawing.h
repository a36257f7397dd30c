#pragma once
// Draws a digging controller's dig points as a line just in front of the soil.
#include "platform/Component.h"

namespace Engine {
class LineRenderer;
}

namespace Orvane::Maplewick::Digging {

class DiggingController;

class RootLineDrawing : public Engine::Component {
public:
    Engine::LineRenderer* lineDrawing = nullptr;
    /// Draw the simplified points rather than every accepted one.
    bool simplified = false;
    DiggingController* diggingManager = nullptr;

    void Initialize() { simplified = true; }
    void Start() override { Initialize(); }
    void FixedUpdate() override;
};

}  // namespace Orvane::Maplewick::Digging
