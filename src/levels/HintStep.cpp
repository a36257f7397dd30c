/*
 * Builds the hint's objects for one level scene and hands them to the guide in a single settings
 * bundle. The guide is created first because the button's click needs its pointer, and it is
 * configured last, once the button, the line and the optional text exist.
 */
#include "levels/HintStep.h"

#include "levels/HintGuide.h"
#include "levels/HintLine.h"
#include "levels/HudLayout.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

namespace Orvane::Maplewick::Levels {
using namespace HudLayout;

HintGuide* HintStep::Build(Engine::Scene& scene, const LevelDefinition& level, const SpineHandles& spine,
                           const HudHandles& hud) {
    auto* guide = scene.CreateObject("HintGuide")->AddComponent<HintGuide>();
    HintGuide::Settings settings;
    settings.levels = spine.levels;
    settings.ui = spine.ui;
    settings.input = spine.input;
    settings.sceneName = scene.Name();
    // The guide gets its own shared copy, so it does not depend on how long the caller's level
    // lives.
    settings.level = std::make_shared<const LevelDefinition>(level);
    settings.line = scene.CreateObject("HintLine")->AddComponent<HintLine>();

    settings.tryAgainButton = hud.tryAgainButton;
    settings.hintButton = PlaceButton(scene, spine.failScreen, kShowWayButton, [guide] { guide->TakeHint(); });
    if (auto* caption = settings.hintButton->GetGameObject().GetComponentInChildren<Engine::Text>(true))
        caption->SetFontSize(kShowWayCaptionSize);
    // Hidden from the start, as is the "no hint" line below; without a fail card that line is not
    // made at all.
    settings.hintButton->GetGameObject().SetActive(false);
    if (hud.failCard) {
        Engine::GameObject* noHint = Place(scene, hud.failCard, kNoHintLine);
        settings.noHintText = noHint->GetComponent<Engine::Text>();
        noHint->SetActive(false);
    }
    guide->Configure(settings);
    return guide;
}

}  // namespace Orvane::Maplewick::Levels
