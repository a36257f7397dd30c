#pragma once
// A bonus level's coin manager: placed only in levels whose file says "bonusLevel", it makes the
// level a bonus level and flies each touched coin to the HUD's coin icon.
#include "levels/HudStep.h"
#include "levels/LevelDefinition.h"

namespace Orvane::Maplewick {
class BonusCoinManager;
}

namespace Orvane::Maplewick::Levels {

class BonusCoinStep {
public:
    /// Null for a normal level.
    static BonusCoinManager* Build(Engine::Scene& scene, CoreFramework::LevelContext& context,
                                   const LevelDefinition& level, const HudHandles& hud);
};

}  // namespace Orvane::Maplewick::Levels
