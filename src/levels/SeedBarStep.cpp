/*
 * Places the bar and its slots on the canvas, collects them with the sprites, the level's seed and
 * the camera in one settings record, and hands that to the seed manager in a single Configure
 * call. The spine has to be built first, since canvas, camera and manager come from it.
 */
#include "levels/SeedBarStep.h"

#include "levels/HudLayout.h"
#include "platform/Camera.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "ui/OneTimeLabel.h"

namespace Orvane::Maplewick::Levels {
using namespace HudLayout;

SeedBarHandles SeedBarStep::Build(Engine::Scene& scene, const SpineHandles& spine, const HazardHandles& hazards,
                                  bool showBar) {
    SeedBarHandles handles;
    handles.bar = Place(scene, Place(scene, spine.canvas, kSeedBarDock), kSeedBar);
    auto* barImage = handles.bar->AddComponent<Engine::Image>();
    barImage->SetSprite(kBarSprite);
    auto* group = handles.bar->AddComponent<Engine::CanvasGroup>();
    // Covers the bar's own image as well, so the bar does not catch presses meant for what lies
    // beneath it.
    group->SetBlocksRaycasts(false);
    SeedManager::Settings settings;
    for (int i = 0; i < 3; ++i) {
        handles.slots[i] = Place(scene, handles.bar, kSeedSlots[i])->AddComponent<Engine::Image>();
        handles.slots[i]->SetSprite(kPassiveSprite);
        handles.slots[i]->SetRaycastTarget(false);
        settings.slots[i] = handles.slots[i];
    }
    settings.bar = group;
    settings.activeSprite = kActiveSprite;
    settings.passiveSprite = kPassiveSprite;
    settings.seed = hazards.seed;
    settings.camera = spine.mainCamera->GetComponent<Engine::Camera>();
    spine.seeds->Configure(settings);
    // A hidden bar is still built and configured, so the manager has its slots either way.
    handles.bar->SetActive(showBar);
    // The explanation needs both a seed to collect and a visible bar to point out.
    if (hazards.seed && showBar) {
        auto* holder = scene.CreateObject("SeedExplainHolder");
        holder->GetTransform().SetParent(&spine.canvas->GetTransform(), false);
        holder->AddComponent<Engine::RectTransform>()->StretchToParent();
        holder->AddComponent<UI::OneTimeLabel>(*spine.context, kSeedLabelSeenKey, Place(scene, holder, kSeedExplain));
    }
    return handles;
}

}  // namespace Orvane::Maplewick::Levels
