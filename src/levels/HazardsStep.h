#pragma once
// What lies in the soil: the pools (water, poison, finishing water), the rocks, the pickups
// (worms, coins, the seed) and the plant traps.
#include <vector>

#include "core/LevelContext.h"
#include "levels/LevelDefinition.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "roots/WaterArea.h"

namespace Orvane::Maplewick::Levels {

struct HazardHandles {
    std::vector<WaterArea*> pools;
    /// The level's seed object, when it has one.
    Engine::GameObject* seed = nullptr;
};

class HazardsStep {
public:
    static HazardHandles Build(Engine::Scene& scene, CoreFramework::LevelContext& context,
                               const LevelDefinition& level);

private:
    static void BuildPools(Engine::Scene& scene, CoreFramework::LevelContext& context, const LevelDefinition& level,
                           HazardHandles& handles);
    static void BuildRocks(Engine::Scene& scene, const LevelDefinition& level);
    static void BuildPickups(Engine::Scene& scene, const LevelDefinition& level, HazardHandles& handles);
    static void BuildTraps(Engine::Scene& scene, CoreFramework::LevelContext& context, const LevelDefinition& level);
};

}  // namespace Orvane::Maplewick::Levels
