#pragma once
// The camera rig: the rendering camera's brain and one virtual camera with its controller per
// camera of the level file.
#include <vector>

#include "game/camera/CameraController.h"
#include "levels/LevelDefinition.h"
#include "levels/SpineStep.h"

namespace Orvane::Maplewick::Levels {

struct CameraRigHandles {
    /// The controllers in the level file's camera order.
    std::vector<CameraController*> cameras;
};

class CameraRigStep {
public:
    static CameraRigHandles Build(Engine::Scene& scene, const LevelDefinition& level, const SpineHandles& spine);
};

}  // namespace Orvane::Maplewick::Levels
