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
    guide->levels = spine.levels;
    guide->ui = spine.ui;
    guide->input = spine.input;
    guide->sceneName = scene.Name();
    guide->level = std::make_shared<const LevelDefinition>(level);
    guide->line = scene.CreateObject("HintLine")->AddComponent<HintLine>();

    guide->tryAgainButton = hud.tryAgainButton;
    guide->hintButton = PlaceButton(scene, spine.failScreen, kShowWayButton, [guide] { guide->TakeHint(); });
    if (auto* caption = guide->hintButton->GetGameObject().GetComponentInChildren<Engine::Text>(true))
        caption->SetFontSize(kShowWayCaptionSize);
    guide->hintButton->GetGameObject().SetActive(false);
    if (hud.failCard) {
        Engine::GameObject* noHint = Place(scene, hud.failCard, kNoHintLine);
        guide->noHintText = noHint->GetComponent<Engine::Text>();
        noHint->SetActive(false);
    }
    return guide;
}

}  // namespace Orvane::Maplewick::Levels
