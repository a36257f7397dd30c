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
    /// Draws `path`'s points with `line`; either null draws nothing.
    void Configure(Engine::LineRenderer* line, DiggingController* path) {
        lineDrawing = line;
        diggingController = path;
    }

    void Initialize() { simplified = true; }
    /// Draws the simplified points rather than every accepted one (from the first frame on).
    bool Simplified() const { return simplified; }
    void Start() override { Initialize(); }
    void FixedUpdate() override;

private:
    Engine::LineRenderer* lineDrawing = nullptr;
    bool simplified = false;
    DiggingController* diggingController = nullptr;
};

}  // namespace Orvane::Maplewick::Digging
