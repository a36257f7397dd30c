/*
 * For a bonus level, creates the coin manager, publishes it in the level context and gives it the
 * HUD's coin icon; for other levels it creates nothing and returns null.
 */
#include "levels/BonusCoinStep.h"

#include "economy/BonusCoinManager.h"

namespace Orvane::Maplewick::Levels {

BonusCoinManager* BonusCoinStep::Build(Engine::Scene& scene, CoreFramework::LevelContext& context,
                                       const LevelDefinition& level, const HudHandles& hud) {
    if (!level.flags.bonusLevel) return nullptr;
    auto* bonus = scene.CreateObject("BonusCoinManager")->AddComponent<BonusCoinManager>(context);
    context.bonusCoins.Set(bonus);
    bonus->Configure({hud.coinIcon});
    return bonus;
}

}  // namespace Orvane::Maplewick::Levels
