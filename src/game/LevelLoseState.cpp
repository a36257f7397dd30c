#include "game/LevelLoseState.h"

#include "game/LevelReport.h"

#include "audio/SoundBank.h"
#include "core/GameNames.h"
#include "core/UIElement.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "ui/FeedBackManager.h"

#include "core/FunctionDelayUtility.h"
#include "core/LevelManager.h"
#include "core/LevelRecord.h"
#include "core/ServiceProvider.h"
#include "core/UIManager.h"
#include "game/EventManager.h"
#include "game/GameManager.h"
#include "tree/Pooler.h"
#include "roots/WaterIncreaser.h"
#include "tree/FlowerPotAnimationHandler.h"
#include "tree/TreeManager.h"

namespace Orvane::Maplewick {

using CoreFramework::ServiceProvider;
using GameManagement::GameManager;
using Orvane::Core::Utility::FunctionDelayUtility;

std::string LevelLoseState::CauseText(const std::string& reason) {
    if (reason == "poison") return "Poison! The root drank the purple water.";
    if (reason == "obstacle") return "Crash! Roots can't dig through rock.";
    if (reason == "plant trap") return "Snap! A plant trap bit the root.";
    return "Try another way down.";
}

std::string LevelLoseState::ShortCause(const std::string& reason) {
    if (reason == "poison") return " Poison!";
    if (reason == "obstacle") return " A rock!";
    if (reason == "plant trap") return " A trap!";
    return "";
}

void LevelLoseState::OnEnter() {
    _uiManager = &ServiceProvider::GetService<UIManager>();
    _levelManager = &ServiceProvider::GetService<LevelManager>();
    WaterIncreaser::Instance()->HideFinishWaterElements();
    // A level without a fail card (a bare test scene) has no cause line to fill.
    for (UIElement* e : _uiManager->uiElements)
        if (e && e->IsAlive() && e->id == GameNames::UiIds::FailCause)
            if (auto* text = e->GetGameObject().GetComponent<Engine::Text>()) text->SetText(CauseText(_reason));
    Pooler::HandBackAll();
    GameManager::isMovementFree = false;
    GameManager::isLevelFinished = true;
    FunctionDelayUtility::CallDelayed(
        [ui = _uiManager](ScreenCode code) {
            ui->SetScreen(code);
            Audio::SoundBank::Play(Audio::SoundCue::Lose);
        },
        1.0f, ScreenCode::LevelEndFail);
    FunctionDelayUtility::CallDelayedFor(
        this, [this] { HandleCamera(); }, 0.5f);
    CoreFramework::FeedBackManager::Raise(CoreFramework::FeedbackType::Fail, ShortCause(_reason));
    GameManagement::EventManager::Instance()->SendLevelFailEvent(_levelManager->CurrentLevel());
    // Two failed attempts and the fail card offers the way.
    LevelRecord::CountFailure(_levelManager->CurrentLevel());
    LevelReport::Lost(_levelManager->CurrentLevel(), _reason);
    ReactTree();
}

void LevelLoseState::ReactTree() {
    // The tree shows what happened below: poison blackens it, a crash shakes it apart; either
    // way its leaves come loose.
    auto* tree = GameManagement::TreeManager::Current();
    if (!tree) return;
    if (_reason == "poison")
        tree->Poison();
    else if (!_reason.empty())
        tree->Crash();
}

void LevelLoseState::HandleCamera() {
    FlowerPotAnimationHandler::Instance()->FadeIn();
}

void LevelLoseState::OnExit() {
    GameManager::SetWillCollapse(true);
}

}  // namespace Orvane::Maplewick
