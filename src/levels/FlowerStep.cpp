/*
 * Sets up the pot on a canvas of its own, anchored to a world point beside the tree, and puts the
 * flower unlock component on it. That component is published in the level context and receives one
 * template per flower kind. A template only holds the recipe: the stage images come into being
 * when it is run on a root object, and all of them start hidden.
 */
#include "levels/FlowerStep.h"

#include "economy/FlowerUnlockData.h"
#include "levels/HudLayout.h"
#include "levels/WorldAnchor.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"

namespace Orvane::Maplewick::Levels {
using namespace HudLayout;

namespace {
// Beside the pot, on the same ground, a little to the right of the tree's crown.
constexpr float kBesideTree = 2.1f;

// Anchors and pivot share one point, so an element anchored at a corner is placed by that same
// corner of its own.
Engine::RectTransform* Rect(Engine::GameObject& obj, const Element& e) {
    auto* rect = obj.AddComponent<Engine::RectTransform>();
    rect->SetAnchors({e.anchor.x, e.anchor.y}, {e.anchor.x, e.anchor.y});
    rect->SetPivot({e.anchor.x, e.anchor.y});
    rect->SetSizeDelta({e.size.x, e.size.y});
    rect->SetAnchoredPosition({e.position.x, e.position.y});
    return rect;
}
}  // namespace

// Kind 0 at stage 5 gives "Art/Flowers/Daisy_5.svg". The type must be 0 to 7, as the table is read
// unchecked.
std::string FlowerStep::StageSprite(int type, int stage) {
    return std::string("Art/Flowers/") + kKinds[type] + "_" + std::to_string(stage) + ".svg";
}

FlowerHandles FlowerStep::Build(Engine::Scene& scene, CoreFramework::LevelContext& context, const PotDefinition& pot) {
    FlowerHandles handles;
    // Its own canvas, drawn before the HUD and the screens, so the cards cover the flower.
    Engine::GameObject* canvas = scene.CreateObject("FlowerCanvas");
    canvas->AddComponent<Engine::Canvas>()->SetSortOrder(-1);
    handles.pot = Place(scene, canvas, kFlowerPot);
    // Moves the pivot to the bottom centre, so the pot stands on its anchor point instead of being
    // centred on it.
    handles.pot->GetComponent<Engine::RectTransform>()->SetPivot({0.5f, 0});
    auto* potImage = handles.pot->AddComponent<Engine::Image>();
    potImage->SetSprite("Art/Flowers/FlowerPot.svg");
    potImage->SetRaycastTarget(false);
    handles.pot->AddComponent<WorldAnchor>(Engine::Vec3{pot.position.x + kBesideTree, pot.position.y, 0});

    handles.flowers = handles.pot->AddComponent<FlowerUnlockData>(context);
    context.flowers.Set(handles.flowers);
    // The list is filled in kKinds order, so a template's position in it equals its type number.
    for (int type = 0; type < 8; ++type) {
        handles.flowers->flowerList.push_back(Engine::Template{
            kKinds[type], [type](Engine::GameObject& root) {
                // The type is captured by value because this can run after the loop has ended; a
                // reference would dangle.
                Rect(root, kFlowerStage);
                for (int stage = 1; stage <= kStages; ++stage) {
                    Engine::GameObject* child = Engine::Runtime::CreateObject("Stage" + std::to_string(stage));
                    child->GetTransform().SetParent(&root.GetTransform(), false);
                    child->AddComponent<Engine::RectTransform>()->StretchToParent();
                    auto* image = child->AddComponent<Engine::Image>();
                    image->SetSprite(StageSprite(type, stage));
                    image->SetPreserveAspect(true);
                    image->SetRaycastTarget(false);
                    // Every stage starts inactive, so whoever uses the template must activate the
                    // one to show.
                    child->SetActive(false);
                }
            }});
    }
    return handles;
}

}  // namespace Orvane::Maplewick::Levels
