#pragma once
// Level composition step: the level's decorations (hanging roots), each optionally carrying an
// impact receiver that passes a share of the camera's or the root tip's movement on to it. Runs
// after the cameras and roots exist.
#include "levels/LevelDefinition.h"
#include "platform/Scene.h"

namespace Orvane::Maplewick::Levels {

class DecorationStep {
public:
    static void Build(Engine::Scene& scene, const LevelDefinition& level);
};

}  // namespace Orvane::Maplewick::Levels
