/*
 * Prepares a level's opening view, reports the start and then hands over to digging. Either a tap
 * or a timer makes the switch, and the work common to both, such as the gameplay screen and
 * camera, sits in OnExit. OnEnter looks up the managers that the other methods use.
 */
#include "game/GameStartState.h"

#include "core/FunctionDelayUtility.h"
#include "core/LevelManager.h"
#include "core/ServiceProvider.h"
#include "core/UIManager.h"
#include "economy/SeedManager.h"
#include "game/DiggingState.h"
#include "game/EventManager.h"
#include "game/GameManager.h"
#include "game/camera/CameraManager.h"
#include "input/InputManager.h"
#include "platform/PreferenceStore.h"
#include "platform/TweenManager.h"
#include "tree/FlowerPotAnimationHandler.h"

namespace Orvane::Maplewick::GameManagement {

using CoreFramework::ServiceProvider;

void GameStartState::OnEnter() {
    _inputManager = &ServiceProvider::GetService<Input::InputManager>();
    _levelManager = &ServiceProvider::GetService<LevelManager>();
    ServiceProvider::GetService<CameraManager>().ChangeCamera(CameraCode::Main, 0);
    Engine::TweenManager::Instance().SetCapacity(1250, 50);
    EventManager::Instance()->SendLevelStartEvent(_levelManager->CurrentLevel());
    // With a stored level of 0, or none stored, only a tap starts the digging; from 1 on the timer
    // below does it after half a second.
    if (Engine::PreferenceStore::GetInt("currentLevel", 0) == 0) return;
    Orvane::Core::Utility::FunctionDelayUtility::CallDelayed(
        [] { GameManager::SetState(std::make_unique<DiggingState>()); }, 0.5f);
}

// Needs OnEnter to have run, since that fills the input manager pointer.
void GameStartState::ConnectSignals() {
    _inputManager->OnTap.Add(this, &GameStartState::OnTap);
}

void GameStartState::DeConnectSignals() {
    // The pointer is still null if the state was never entered, and then there is nothing to
    // remove.
    if (_inputManager) _inputManager->OnTap.Remove(this, &GameStartState::OnTap);
}

void GameStartState::OnTap(Engine::Vec3 /*position*/) {
    SetDiggingState();
}

void GameStartState::SetDiggingState() {
    GameManager::SetState(std::make_unique<DiggingState>());
}

void GameStartState::OnExit() {
    ServiceProvider::GetService<UIManager>().SetScreen(ScreenCode::GamePlay);
    auto& cameras = ServiceProvider::GetService<CameraManager>();
    cameras.ChangeCamera(CameraCode::Gameplay);
    // The pot is optional here: without one, or with one that reports it does not exist, the fade
    // is skipped.
    if (auto* pot = FlowerPotAnimationHandler::Current(); pot && pot->IsExist()) pot->FadeOut(1.0f);
    SeedManager::Instance()->GetSeedData();
}

}  // namespace Orvane::Maplewick::GameManagement
