#pragma once
// Level composition step: the level's decorations (hanging roots), each optionally carrying an
// impact receiver that passes a share of the camera's or the root tip's movement on to it. Runs
// after the cameras and roots exist.
#include "levels/LevelDefinition.h"
#include "levels/RootsStep.h"
#include "levels/SpineStep.h"
#include "platform/Scene.h"

namespace Orvane::Maplewick::Levels {

class DecorationStep {
public:
    /// The camera comes from the spine, the root tip (the first root's) from the roots step.
    static void Build(Engine::Scene& scene, const LevelDefinition& level, const SpineHandles& spine,
                      const RootsHandles& roots);
};

}  // namespace Orvane::Maplewick::Levels
