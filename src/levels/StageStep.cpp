/*
 * Builds the row of stage cells in the HUD and the manager that fills it, then connects both to
 * the game. Water counted by a root marks a success, and the opening of the fail screen marks
 * whatever is left as failed. The canvas, the UI manager and the roots have to exist before this
 * runs, as their events are subscribed to here.
 */
#include "levels/StageStep.h"

#include <algorithm>

#include "core/HorizontalStageUI.h"
#include "core/StageManager.h"
#include "levels/HudLayout.h"
#include "levels/LevelRouteCheck.h"
#include "platform/HorizontalLayoutGroup.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "ui/OneTimeLabel.h"
#include "roots/RootWaterHandler.h"

namespace Orvane::Maplewick::Levels {
using namespace HudLayout;
using Orvane::Core::UI::StageEvents;

// The stage count is the largest need of a single root, not the sum: roots needing 2 and 3 waters
// give 3 stages. A level without roots gives 0.
int StageStep::StageCount(const LevelDefinition& level) {
    int count = 0;
    for (const RootDefinition& root : level.roots) count = std::max(count, LevelRouteCheck::RequiredWater(level, root));
    return count;
}

StageHandles StageStep::Build(Engine::Scene& scene, const LevelDefinition& level, const SpineHandles& spine,
                              const RootsHandles& roots) {
    Engine::GameObject* bar = Place(scene, spine.canvas, kStageBar);
    auto* explain = scene.CreateObject("StageExplainHolder");
    explain->GetTransform().SetParent(&spine.canvas->GetTransform(), false);
    explain->AddComponent<Engine::RectTransform>()->StretchToParent();
    // The one-time label gets a holder stretched over the canvas, separate from the bar, so it
    // stays out of the bar's layout row.
    explain->AddComponent<UI::OneTimeLabel>(*spine.context, kStageLabelSeenKey, Place(scene, explain, kStageExplain));
    bar->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    auto* row = bar->AddComponent<Engine::HorizontalLayoutGroup>();
    row->SetSpacing(kStageSpacing);
    row->SetChildAlignment(Engine::TextAnchor::MiddleCenter);

    StageHandles h;
    h.bar = bar->AddComponent<Orvane::Core::UI::HorizontalStageUI>(*spine.context);
    Orvane::Core::UI::HorizontalStageUI::Settings parts;
    parts.layoutGroup = row;
    parts.maxRatioToScreenWidth = kStageWidthShare;
    parts.currentLevelText = Place(scene, bar, kStageThisLevel)->GetComponent<Engine::Text>();
    parts.nextLevelText = Place(scene, bar, kStageNextLevel)->GetComponent<Engine::Text>();
    // A recipe rather than a finished object: the callback dresses whichever cell it is handed and
    // gives it the empty sprite.
    parts.emptySlotsTemplate = {kStageCell.name, [](Engine::GameObject& cell) {
                                    Dress(&cell, kStageCell)->GetComponent<Engine::Image>()->SetSprite(kEmptySprite);
                                }};
    parts.successSprite = kSuccessSprite;
    parts.passSprite = kPassSprite;
    parts.failSprite = kFailSprite;
    h.bar->Configure(parts);

    // Added after the bar so that the bar has measured itself when the manager sets it up.
    h.stages = bar->AddComponent<Orvane::Core::UI::StageManager>(h.bar, StageCount(level));

    // The callbacks below outlive this function, so they copy this pointer instead of referring to
    // the local `h`.
    Orvane::Core::UI::StageManager* stages = h.stages;
    for (RootCreator* root : roots.roots)
        if (root->GetWaterHandler())
            root->GetWaterHandler()->WaterCounted.Add(stages,
                                                      [stages] { stages->SetStageEvent(StageEvents::Success); });
    // Stages already marked as successes are not the ones meant here; on a loss only the remaining
    // ones turn to the fail mark.
    spine.ui->ScreenOpened.Add(stages, [stages](ScreenCode screen) {
        if (screen == ScreenCode::LevelEndFail) stages->MarkRemaining(StageEvents::Fail);
    });
    return h;
}

}  // namespace Orvane::Maplewick::Levels
