#pragma once
// The level's play managers: the pools' manager, the tip's soil clipper, the steering input
// (holding the restart button and the mini game's hint), the camera follower on the camera that
// follows the root, its minimum height, and the win confetti over the pot.
#include "roots/InputController.h"
#include "levels/CameraRigStep.h"
#include "levels/HudStep.h"
#include "levels/LevelDefinition.h"

namespace Orvane::Maplewick::Levels {

struct PlayHandles {
    Input::InputController* input = nullptr;
};

class PlayManagersStep {
public:
    static PlayHandles Build(Engine::Scene& scene, CoreFramework::LevelContext& context, const LevelDefinition& level,
                             const HudHandles& hud, const CameraRigHandles& rig);
};

}  // namespace Orvane::Maplewick::Levels
