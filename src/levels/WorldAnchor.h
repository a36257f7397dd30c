#pragma once
// Keeps a UI element over a point of the level: each frame its rectangle's pivot is put where
// the main camera shows the point, so it scrolls with the level like the things around it.
#include "platform/Component.h"
#include "platform/Types.h"

namespace Orvane::Maplewick::Levels {

class WorldAnchor : public Engine::Component {
public:
    Engine::Vec3 worldPoint{0, 0, 0};

    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    void Follow();
};

}  // namespace Orvane::Maplewick::Levels
