/*
 * Assembles whole scenes by running the build steps in a fixed order. A playable level, a refused
 * level and the boot scene each have their own entry point, and the first two start from the spine
 * and the HUD. Steps return handles that later steps take as arguments, so much of the order
 * follows from who needs whose handles. The spine also carries the level context that several
 * steps share.
 */
#include "levels/LevelSceneBuilder.h"

#include "core/GameStarter.h"
#include "levels/BonusCoinStep.h"
#include "levels/CameraRigStep.h"
#include "levels/FlowerStep.h"
#include "levels/DecorationStep.h"
#include "levels/FakeRootStep.h"
#include "levels/HazardsStep.h"
#include "levels/HintStep.h"
#include "levels/HudLayout.h"
#include "levels/GuideStep.h"
#include "levels/HudStep.h"
#include "levels/MenusStep.h"
#include "levels/IntroStep.h"
#include "levels/PlayManagersStep.h"
#include "levels/RewardScreensStep.h"
#include "levels/PlayEffectsStep.h"
#include "levels/PoolerStep.h"
#include "levels/RootsStep.h"
#include "levels/SealStep.h"
#include "levels/SeedBarStep.h"
#include "levels/ShopStep.h"
#include "levels/SoilStep.h"
#include "levels/StageStep.h"
#include "levels/TreeStep.h"
#include "platform/Canvas.h"

namespace Orvane::Maplewick::Levels {

SpineHandles LevelSceneBuilder::BuildSpine(Engine::Scene& scene, std::shared_ptr<LevelsInfo> levelsInfo) {
    return SpineStep::Build(scene, std::move(levelsInfo));
}

void LevelSceneBuilder::BuildLevel(Engine::Scene& scene, const LevelDefinition& level,
                                   std::shared_ptr<LevelsInfo> levelsInfo) {
    // The spine comes first because its handles and its context feed the steps below; `levelsInfo`
    // is moved from here and must not be used afterwards.
    const SpineHandles spine = SpineStep::Build(scene, std::move(levelsInfo));
    const HudHandles hud = HudStep::Build(scene, spine);
    ShopStep::Build(scene, spine);
    const CameraRigHandles rig = CameraRigStep::Build(scene, level, spine);
    SoilStep::Build(scene, level);
    CoreFramework::LevelContext& context = *spine.context;
    // Hazards and pot are both built ahead of the seal, which takes the handles of each.
    const HazardHandles hazards = HazardsStep::Build(scene, context, level);
    const PotHandles pot = TreeStep::BuildPot(scene, level.pot, spine);
    SealStep::Build(scene, level, hazards, pot);
    PlayManagersStep::Build(scene, context, level, hud, rig);
    // The stage, decoration, fake root and play effects steps take these handles, so the roots
    // must exist before them.
    const RootsHandles roots = RootsStep::Build(scene, context, level);
    StageStep::Build(scene, level, spine, roots);
    TreeStep::BuildTree(scene, context, level.tree, level.pot);
    // Rewards: bonus coins, the seed bar, the flower beside the tree, the win screen's prizes.
    BonusCoinStep::Build(scene, context, level, hud);
    // The seed bar step runs for bonus levels too, but is passed false there; the flower is left
    // out of them altogether.
    SeedBarStep::Build(scene, spine, hazards, !level.flags.bonusLevel);
    if (!level.flags.bonusLevel) FlowerStep::Build(scene, context, level.pot);
    RewardScreensStep::Build(scene, spine, hud);
    PoolerStep::Build(scene);
    DecorationStep::Build(scene, level, spine, roots);
    FakeRootStep::Build(scene, level, roots);
    // The intro takes the guide's handles, so the guide is built first.
    const GuideHandles guide = GuideStep::Build(scene, level, spine, hud);
    IntroStep::Build(scene, level, spine, guide);
    HintStep::Build(scene, level, spine, hud);
    MenusStep::Build(scene, spine);
    PlayEffectsStep::Build(hud, roots);
}

void LevelSceneBuilder::BuildTree(Engine::Scene& scene, CoreFramework::LevelContext& context,
                                  const TreeDefinition& tree, const PotDefinition& pot) {
    TreeStep::BuildTree(scene, context, tree, pot);
}

// Builds the spine, HUD and menus without any level content, since no LevelDefinition is at hand,
// and shows `problems` on a card. The card step takes the HUD's handles and so follows it.
void LevelSceneBuilder::BuildRefusedLevel(Engine::Scene& scene, std::shared_ptr<LevelsInfo> levelsInfo,
                                          const std::vector<std::string>& problems) {
    const SpineHandles spine = SpineStep::Build(scene, std::move(levelsInfo));
    const HudHandles hud = HudStep::Build(scene, spine);
    HudStep::BuildProblemCard(scene, spine, hud, problems);
    MenusStep::Build(scene, spine);
}

void LevelSceneBuilder::BuildBoot(Engine::Scene& scene, std::shared_ptr<LevelsInfo> levelsInfo, bool isDebug) {
    scene.CreateObject("GameStarter")->AddComponent<GameStarter>(std::move(levelsInfo), isDebug);

    // A title card while the starter waits, so the first seconds are not an empty sky.
    Engine::GameObject* canvas = scene.CreateObject("Canvas");
    // The object gets its Canvas component before the title and subtitle are placed on it.
    canvas->AddComponent<Engine::Canvas>();
    HudLayout::Place(scene, canvas, HudLayout::kTitle);
    HudLayout::Place(scene, canvas, HudLayout::kSubtitle);
}

}  // namespace Orvane::Maplewick::Levels
