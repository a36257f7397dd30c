#pragma once
// Keeps a UI element over a point of the world as the camera moves (the tutorial's hands
// pointing at pools). The element's parent must fill the canvas.
#include "platform/Component.h"
#include "platform/Types.h"

namespace Orvane::Maplewick::UI {

class WorldPointer : public Engine::Component {
public:
    Engine::Vec3 target{0, 0, 0};

    void LateUpdate() override;
};

}  // namespace Orvane::Maplewick::UI
