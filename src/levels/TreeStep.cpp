/*
 * Furnishes the spine's pot with water and a marker, and puts a tree at the same spot. BuildPot
 * completes the pot object the spine already made, hangs the water under it and puts the water on
 * the level context. BuildTree turns the level's tree data into a TreeBuilder setup and leaves the
 * mini game on the context it is given.
 */
#include "levels/TreeStep.h"

#include "levels/HudLayout.h"
#include "core/GameNames.h"
#include "economy/ShopManager.h"
#include "game/EndLevelMiniGame.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"
#include "tree/TreeBuilder.h"

namespace Orvane::Maplewick::Levels {

// Both spine.flowerPot and spine.context must be set before the call, since they are dereferenced
// here.
PotHandles TreeStep::BuildPot(Engine::Scene& scene, const PotDefinition& pot, const SpineHandles& spine) {
    PotHandles handles;
    Engine::GameObject* potObj = &spine.flowerPot->GetGameObject();
    potObj->GetTransform().SetPosition({pot.position.x, pot.position.y, 0.05f});
    auto* potRenderer = potObj->AddComponent<Engine::MeshRenderer>();
    potRenderer->SetSharedMaterial(std::make_shared<Engine::Material>("Pot", Engine::Color::FromHex(0xFFFFFF)));
    spine.flowerPot->Configure(potRenderer);

    Engine::GameObject* water = scene.CreateObject("PotWater");
    water->GetTransform().SetParent(&potObj->GetTransform(), false);
    handles.water = water->AddComponent<WaterIncreaser>(*spine.context);
    spine.context->water.Set(handles.water);
    auto* waterRenderer = water->AddComponent<Engine::MeshRenderer>();
    waterRenderer->GetMaterial().SetFloat(GameNames::MaterialProperties::Height, pot.startWaterLevel);

    // The marker is an image on the HUD canvas, not a child of the pot; the water and the pot view
    // share this one image.
    auto* line = HudLayout::Place(scene, spine.canvas, HudLayout::kPotMarker)->GetComponent<Engine::Image>();
    Engine::GameObject* redLineTrigger = scene.CreateObject("RedLineTrigger");
    Engine::GameObject* greenLineTrigger = scene.CreateObject("GreenLineTrigger");
    // Of the two triggers only the red one starts active.
    greenLineTrigger->SetActive(false);
    handles.water->Configure({waterRenderer, line, redLineTrigger, greenLineTrigger});

    handles.view = potObj->AddComponent<PotView>(potRenderer, waterRenderer, line);
    return handles;
}

void TreeStep::BuildTree(Engine::Scene& scene, CoreFramework::LevelContext& context, const TreeDefinition& tree,
                         const PotDefinition& pot) {
    TreeBuilder::Setup setup;
    setup.position = {pot.position.x, pot.position.y, 0};
    setup.targetScale = tree.targetScale;
    // A level that names no kind grows the player's pick from the shop.
    const TreeKind kind = tree.kind.value_or(static_cast<TreeKind>(ShopManager::TreeForLevel()));
    // The shop's pick is a number cast to the enum, so one without a case here gets the apple
    // look.
    switch (kind) {
        case TreeKind::Orange:
            setup.look = TreeBuilder::Look::Orange();
            break;
        case TreeKind::Pear:
            setup.look = TreeBuilder::Look::Pear();
            break;
        case TreeKind::Cherry:
            setup.look = TreeBuilder::Look::Cherry();
            break;
        default:
            setup.look = TreeBuilder::Look::Apple();
            break;
    }
    // A fruit offset of (1, 2) goes in as (1, 2, 0); the pot's position is not added here.
    for (const FruitDefinition& f : tree.fruit) setup.fruit.push_back({{f.offset.x, f.offset.y, 0}, f.scaleSize});
    TreeBuilder::Build(scene, context, setup);
    // The mini game taps this tree's fruit, so it is made with the tree.
    context.miniGame.Set(scene.CreateObject("EndLevelMiniGame")->AddComponent<EndLevelMiniGame>(context));
}

}  // namespace Orvane::Maplewick::Levels
