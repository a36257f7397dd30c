#pragma once
// The help for a stuck player: the hint's button and its "no hint" line on the fail screen, the
// line that draws the way along the soil, and the guide that offers, takes and shows the hint.
#include "levels/HudStep.h"
#include "levels/LevelDefinition.h"
#include "levels/SpineStep.h"

namespace Orvane::Maplewick::Levels {

class HintGuide;

class HintStep {
public:
    static HintGuide* Build(Engine::Scene& scene, const LevelDefinition& level, const SpineHandles& spine,
                            const HudHandles& hud);
};

}  // namespace Orvane::Maplewick::Levels
