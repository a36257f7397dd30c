#include "levels/HintGuide.h"

#include "core/LevelManager.h"
#include "core/LevelRecord.h"
#include "core/Texts.h"
#include "core/UIManager.h"
#include "core/GameStateManagerBase.h"
#include "game/EventManager.h"
#include "game/LevelLoseState.h"
#include "input/InputManager.h"
#include "levels/HintLine.h"
#include "levels/HintPlanner.h"
#include "levels/HudLayout.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

namespace Orvane::Maplewick::Levels {

using Orvane::Core::StateModule::Core::GameStateManagerBase;

namespace {
Engine::Text* CaptionOf(Engine::Button* button) {
    return button->GetGameObject().GetComponentInChildren<Engine::Text>(true);
}

void PlaceAs(Engine::Button* button, const HudLayout::ButtonElement& element) {
    if (auto* rect = button->GetGameObject().GetComponent<Engine::RectTransform>()) {
        rect->SetSizeDelta({element.box.size.x, element.box.size.y});
        rect->SetAnchoredPosition({element.box.position.x, element.box.position.y});
    }
}
}  // namespace

std::string HintGuide::NoRouteText(const std::string& failure) {
    // The planner's own reason is for the log; the card tells the player in words of the game.
    Engine::Log::Debug("No hint: " + (failure.empty() ? std::string("no way through was found") : failure));
    return CoreFramework::Texts::Get("fail.no_hint");
}

void HintGuide::Start() {
    if (ui) {
        ui->ScreenOpened.Add(this, &HintGuide::OnScreenOpened);
        _uiLife = ui->LifeToken();
    }
    if (input) {
        input->OnTap.Add(this, &HintGuide::OnPress);
        _inputLife = input->LifeToken();
    }
    if (levels && _pendingLevel == levels->CurrentLevel() && _pendingScene == sceneName) {
        _pendingLevel = 0;
        _pendingScene.clear();
        ShowWay();
    }
}

void HintGuide::OnDestroy() {
    if (ui && !_uiLife.expired()) ui->ScreenOpened.Remove(this, &HintGuide::OnScreenOpened);
    if (input && !_inputLife.expired()) input->OnTap.Remove(this, &HintGuide::OnPress);
}

void HintGuide::OnScreenOpened(ScreenCode code) {
    if (code != ScreenCode::LevelEndFail || !levels || !LevelRecord::OffersHint(levels->CurrentLevel())) return;
    HintPlanner::Request(sceneName, level);
    _offer = Offer::Finding;
    RefreshOffer();
}

void HintGuide::Update() {
    // The fail card opens a second after the loss: asking at the loss has the way ready by then.
    if (!_asked && levels && dynamic_cast<LevelLoseState*>(GameStateManagerBase::CurrentState()) &&
        LevelRecord::OffersHint(levels->CurrentLevel())) {
        _asked = true;
        HintPlanner::Request(sceneName, level);
    }
    if (_offer == Offer::Finding) RefreshOffer();
    if (_showWhenReady && HintPlanner::PlanOf(sceneName)) ShowWay();
}

void HintGuide::RefreshOffer() {
    const RoutePlan* plan = HintPlanner::PlanOf(sceneName);
    if (plan) _offer = plan->found ? Offer::Ready : Offer::NoRoute;
    if (hintButton) {
        // While the planner works (a few frames at most) the button stands there, not yet usable.
        hintButton->GetGameObject().SetActive(_offer == Offer::Finding || _offer == Offer::Ready);
        hintButton->SetInteractable(_offer == Offer::Ready && !_taken);
        if (Engine::Text* caption = CaptionOf(hintButton))
            CoreFramework::Texts::Set(
                *caption, _offer == Offer::Ready ? HudLayout::kShowWayButton.caption : HudLayout::kFindingWayCaption);
    }
    PlaceTryAgain(_offer == Offer::Finding || _offer == Offer::Ready);
    if (noHintText) {
        noHintText->GetGameObject().SetActive(_offer == Offer::NoRoute);
        if (_offer == Offer::NoRoute) noHintText->SetText(NoRouteText(plan->failure));
    }
}

void HintGuide::PlaceTryAgain(bool beside) {
    if (tryAgainButton) PlaceAs(tryAgainButton, beside ? HudLayout::kTryAgainBeside : HudLayout::kTryAgainButton);
}

bool HintGuide::TakeHint() {
    const RoutePlan* plan = HintPlanner::PlanOf(sceneName);
    // A second tap while the scene fades out must not count a second hint.
    if (!levels || !plan || !plan->found || _taken) return false;
    _taken = true;
    if (hintButton) hintButton->SetInteractable(false);
    const int levelNum = levels->CurrentLevel();
    const int hints = LevelRecord::CountHint(levelNum);
    GameManagement::EventManager::Instance()->SendLevelHintEvent(levelNum, hints);
    _pendingLevel = levelNum;
    _pendingScene = sceneName;
    levels->RestartLevel();
    return true;
}

void HintGuide::ShowWay() {
    const RoutePlan* plan = HintPlanner::PlanOf(sceneName);
    if (!plan) {
        // Not planned (the plans were forgotten since the hint was taken): ask again and draw it
        // when it comes.
        HintPlanner::Request(sceneName, level);
        _showWhenReady = true;
        return;
    }
    _showWhenReady = false;
    if (!plan->found || !line) return;
    // A ring wherever the tip must arrive on the way: each pool it drinks, the seed, the finish.
    std::vector<glm::vec2> stops;
    for (size_t i = 1; i < plan->waypoints.size(); ++i)
        if (i < plan->waypointPools.size() && plan->waypointPools[i] != RoutePlan::kTurn)
            stops.push_back(plan->waypoints[i]);
    if (stops.empty() || stops.back() != plan->waypoints.back()) stops.push_back(plan->waypoints.back());
    line->Show(plan->waypoints, std::move(stops));
}

void HintGuide::OnPress(Engine::Vec3 /*position*/) {
    if (line) line->Press();
}

}  // namespace Orvane::Maplewick::Levels
