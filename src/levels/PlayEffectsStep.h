#pragma once
// Small effects of play placed in the level: a vein drawn along each root's kept dig points, and
// the mini game's tap hint popping in and out.
#include "levels/HudStep.h"
#include "levels/RootsStep.h"
#include "platform/Scene.h"

namespace Orvane::Maplewick::Levels {

class PlayEffectsStep {
public:
    static void Build(const HudHandles& hud, const RootsHandles& roots);
};

}  // namespace Orvane::Maplewick::Levels
