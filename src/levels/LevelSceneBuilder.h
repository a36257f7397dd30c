#pragma once
// Builds the objects every level scene holds: the game manager, the level manager, the UI
// screens, the cameras, input and the level's single-instance managers. Level content (soil,
// roots, pools, tree) is added on top of this spine.
#include <memory>
#include <string>
#include <vector>

#include "core/LevelsInfo.h"
#include "levels/LevelDefinition.h"
#include "platform/Scene.h"

namespace Orvane::Maplewick::Levels {

class LevelSceneBuilder {
public:
    static void BuildSpine(Engine::Scene& scene, std::shared_ptr<LevelsInfo> levelsInfo);
    /// The whole level scene of a checked level file: the spine, cameras, soil, pools, rocks,
    /// collectables, the pot and the roots.
    static void BuildLevel(Engine::Scene& scene, const LevelDefinition& level, std::shared_ptr<LevelsInfo> levelsInfo);
    /// The tree standing in the pot with its trunk, leaves and fruit, and the end-of-level mini
    /// game that taps the fruit off. Fruit hang at their offsets from the pot once the tree has
    /// grown. A tree without fruit is refused (EngineError): its mini game could never end.
    static void BuildTree(Engine::Scene& scene, const TreeDefinition& tree, const PotDefinition& pot);
    /// A level whose file was refused: the spine and a message naming the problems, so the game
    /// goes on (the restart and next buttons still work).
    static void BuildRefusedLevel(Engine::Scene& scene, std::shared_ptr<LevelsInfo> levelsInfo,
                                  const std::vector<std::string>& problems);
    /// The boot scene: the game starter alone.
    static void BuildBoot(Engine::Scene& scene, std::shared_ptr<LevelsInfo> levelsInfo, bool isDebug = false);
    static constexpr const char* kBootScene = "Boot";

private:
    static void BuildInterface(Engine::Scene& scene);
    static void BuildCameras(Engine::Scene& scene, const LevelDefinition& level);
    static void BuildSoil(Engine::Scene& scene, const LevelDefinition& level);
    static void BuildPools(Engine::Scene& scene, const LevelDefinition& level);
    static void BuildRocks(Engine::Scene& scene, const LevelDefinition& level);
    static void BuildPickups(Engine::Scene& scene, const LevelDefinition& level);
    static void BuildTraps(Engine::Scene& scene, const LevelDefinition& level);
    static void BuildPot(Engine::Scene& scene, const LevelDefinition& level);
    static void BuildRoots(Engine::Scene& scene, const LevelDefinition& level);
    static void BuildPlayManagers(Engine::Scene& scene, const LevelDefinition& level);
};

}  // namespace Orvane::Maplewick::Levels
