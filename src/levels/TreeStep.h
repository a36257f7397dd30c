#pragma once
// The flower pot with its water and marker line, and the tree standing in it with its fruit and
// the end-of-level mini game that taps the fruit off.
#include "levels/LevelDefinition.h"
#include "levels/PotView.h"
#include "levels/SpineStep.h"
#include "roots/WaterIncreaser.h"

namespace Orvane::Maplewick::Levels {

struct PotHandles {
    WaterIncreaser* water = nullptr;
    PotView* view = nullptr;
};

class TreeStep {
public:
    /// Places the spine's flower pot, fills it to the level's starting water and adds its
    /// marker line, which also shows in the HUD while the pot is faded out.
    static PotHandles BuildPot(Engine::Scene& scene, const PotDefinition& pot, const SpineHandles& spine);
    /// The tree in the pot. A tree without fruit is refused (EngineError): its mini game could
    /// never end.
    static void BuildTree(Engine::Scene& scene, CoreFramework::LevelContext& context, const TreeDefinition& tree,
                          const PotDefinition& pot);
};

}  // namespace Orvane::Maplewick::Levels
