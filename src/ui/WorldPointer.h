#pragma once
// Keeps a UI element over a point of the world as the camera moves (the tutorial's hands
// pointing at pools). The element's parent must fill the canvas.
#include "platform/Component.h"
#include "platform/Types.h"

namespace Orvane::Maplewick::UI {

class WorldPointer : public Engine::Component {
public:
    /// Keeps its element over the world point `point`.
    explicit WorldPointer(Engine::Vec3 point = {0, 0, 0}) : target(point) {}
    Engine::Vec3 Target() const { return target; }

    void LateUpdate() override;

private:
    Engine::Vec3 target{0, 0, 0};
};

}  // namespace Orvane::Maplewick::UI
