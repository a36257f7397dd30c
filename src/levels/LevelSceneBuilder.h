#pragma once
// Builds a level scene as a list of steps, each in its own file under levels/: the spine, the
// HUD, the camera rig, the soil, what lies in it, the pot, the play managers, the roots and the
// tree. Each step returns the handles later steps need, so no step looks another's objects up.
#include <memory>
#include <string>
#include <vector>

#include "core/LevelsInfo.h"
#include "levels/LevelDefinition.h"
#include "levels/SpineStep.h"
#include "platform/Scene.h"

namespace Orvane::Maplewick::Levels {

class LevelSceneBuilder {
public:
    /// The objects every level scene holds (see SpineStep).
    static SpineHandles BuildSpine(Engine::Scene& scene, std::shared_ptr<LevelsInfo> levelsInfo);
    /// The whole level scene of a checked level file: the spine, cameras, soil, pools, rocks,
    /// collectables, the pot and the roots.
    static void BuildLevel(Engine::Scene& scene, const LevelDefinition& level, std::shared_ptr<LevelsInfo> levelsInfo);
    /// The tree standing in the pot with its trunk, leaves and fruit, and the end-of-level mini
    /// game that taps the fruit off. Fruit hang at their offsets from the pot once the tree has
    /// grown. A tree without fruit is refused (EngineError): its mini game could never end.
    static void BuildTree(Engine::Scene& scene, CoreFramework::LevelContext& context, const TreeDefinition& tree,
                          const PotDefinition& pot);
    /// A level whose file was refused: the spine and a message naming the problems, so the game
    /// goes on (the restart and next buttons still work).
    static void BuildRefusedLevel(Engine::Scene& scene, std::shared_ptr<LevelsInfo> levelsInfo,
                                  const std::vector<std::string>& problems);
    /// The boot scene: the game starter alone.
    static void BuildBoot(Engine::Scene& scene, std::shared_ptr<LevelsInfo> levelsInfo, bool isDebug = false);
    static constexpr const char* kBootScene = "Boot";
};

}  // namespace Orvane::Maplewick::Levels
