#include "game/LevelLoseState.h"

#include "game/LevelReport.h"

#include "core/FunctionDelayUtility.h"
#include "core/LevelManager.h"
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

void LevelLoseState::OnEnter() {
    _uiManager = &ServiceProvider::GetService<UIManager>();
    _levelManager = &ServiceProvider::GetService<LevelManager>();
    WaterIncreaser::Instance()->HideFinishWaterElements();
    Pooler::HandBackAll();
    GameManager::isMovementFree = false;
    GameManager::isLevelFinished = true;
    FunctionDelayUtility::CallDelayed([ui = _uiManager](ScreenCode code) { ui->SetScreen(code); }, 1.0f,
                                      ScreenCode::LevelEndFail);
    FunctionDelayUtility::CallDelayedFor(
        this, [this] { HandleCamera(); }, 0.5f);
    GameManagement::EventManager::Instance()->SendLevelFailEvent(_levelManager->CurrentLevel());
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
