#pragma once
// A marker of the level: the lowest height the camera follower may take.
#include "platform/Component.h"
#include "platform/Transform.h"

namespace Orvane::Maplewick {

class CameraMinimumHeightData : public Engine::Component {
public:
    float offset = 0;
    /// The marker's world y plus the offset.
    float MinimumCameraHeight() const { return GetTransform().Position().y + offset; }
};

}  // namespace Orvane::Maplewick
