#include "game/LevelLoseState.h"

#include "game/LevelReport.h"

#include "audio/SoundBank.h"

#include "core/FunctionDelayUtility.h"
#include "core/LevelManager.h"
#include "core/ServiceProvider.h"
#include "core/UIManager.h"
#include "game/EventManager.h"
#include "game/GameManager.h"
#include "roots/WaterIncreaser.h"
#include "tree/FlowerPotAnimationHandler.h"

namespace Orvane::Maplewick {

using CoreFramework::ServiceProvider;
using GameManagement::GameManager;
using Orvane::Core::Utility::FunctionDelayUtility;

void LevelLoseState::OnEnter() {
    _uiManager = &ServiceProvider::GetService<UIManager>();
    _levelManager = &ServiceProvider::GetService<LevelManager>();
    WaterIncreaser::Instance()->HideFinishWaterElements();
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
    GameManagement::EventManager::Instance()->SendLevelFailEvent(_levelManager->CurrentLevel());
    LevelReport::Lost(_levelManager->CurrentLevel(), _reason);
}

void LevelLoseState::HandleCamera() {
    FlowerPotAnimationHandler::Instance()->FadeIn();
}

void LevelLoseState::OnExit() {
    GameManager::SetWillCollapse(true);
}

}  // namespace Orvane::Maplewick
