#pragma once
// A marker of the level: the lowest height the camera follower may take.
#include "platform/Component.h"
#include "platform/Transform.h"

namespace Orvane::Maplewick {

class CameraMinimumHeightData : public Engine::Component {
public:
    /// A floor `heightOffset` above (or below) the marker's own height.
    explicit CameraMinimumHeightData(float heightOffset = 0) : offset(heightOffset) {}

    /// The marker's world y plus the offset.
    float MinimumCameraHeight() const { return GetTransform().Position().y + offset; }

private:
    float offset = 0;
};

}  // namespace Orvane::Maplewick
