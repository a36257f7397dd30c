#pragma once
// Keeps a UI element over a point of the level: each frame its rectangle's pivot is put where
// the main camera shows the point, so it scrolls with the level like the things around it.
#include "platform/Component.h"
#include "platform/Types.h"

namespace Orvane::Maplewick::Levels {

class WorldAnchor : public Engine::Component {
public:
    /// Keeps its UI element over the world point `point`.
    explicit WorldAnchor(Engine::Vec3 point) : worldPoint(point) {}

    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    void Follow();
    Engine::Vec3 worldPoint{0, 0, 0};
};

}  // namespace Orvane::Maplewick::Levels
