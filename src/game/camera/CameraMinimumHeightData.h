#pragma once
// A marker of the level: the lowest height the camera follower may take.
#include "core/SingletonMono.h"
#include "platform/Transform.h"

namespace Orvane::Maplewick {

class CameraMinimumHeightData : public CoreFramework::SingletonMono<CameraMinimumHeightData> {
public:
    /// A floor `heightOffset` above (or below) the marker's own height.
    explicit CameraMinimumHeightData(float heightOffset = 0) : offset(heightOffset) { dontDestroyOnLoad = false; }

    /// The marker's world y plus the offset.
    float MinimumCameraHeight() const { return GetTransform().Position().y + offset; }

protected:
    void InstanceInit() override {}

private:
    float offset = 0;
};

}  // namespace Orvane::Maplewick
