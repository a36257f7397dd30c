#pragma once
// A marker of the level: the lowest height the camera follower may take.
#include "core/SingletonMono.h"
#include "platform/Transform.h"

namespace Orvane::Maplewick {

class CameraMinimumHeightData : public CoreFramework::SingletonMono<CameraMinimumHeightData> {
public:
    CameraMinimumHeightData() { dontDestroyOnLoad = false; }

    float offset = 0;
    /// The marker's world y plus the offset.
    float MinimumCameraHeight() const { return GetTransform().Position().y + offset; }

protected:
    void InstanceInit() override {}
};

}  // namespace Orvane::Maplewick
