/*
 * Opens a level and hands over to DiggingState, either on a tap or through a delayed call when the
 * stored currentLevel is not 0. OnExit then brings up the gameplay screen and camera, whichever
 * way digging was started.
 */
#include "game/GameStartState.h"

#include "core/FunctionDelayUtility.h"
#include "core/LevelManager.h"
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

void GameStartState::OnEnter() {
    _inputManager = &*_level.input;
    _levelManager = &*_level.levels;
    _level.cameras->ChangeCamera(CameraCode::Main, 0);
    Engine::TweenManager::Instance().SetCapacity(1250, 50);
    EventManager::Instance()->SendLevelStartEvent(_levelManager->CurrentLevel());
    // With 0 stored no timer is set and the level waits for the tap; any other value starts
    // digging after 0.5 s.
    if (Engine::PreferenceStore::GetInt("currentLevel", 0) == 0) return;
    // Bound to the level: a scene loaded meanwhile drops the call with its context.
    Orvane::Core::Utility::FunctionDelayUtility::CallDelayedFor(
        &_level, [level = &_level] { GameManager::SetState(std::make_unique<DiggingState>(*level)); }, 0.5f);
}

// OnEnter must have run first: it fills _inputManager, which is used here unchecked.
void GameStartState::ConnectSignals() {
    _inputManager->OnTap.Add(this, &GameStartState::OnTap);
}

// The pointer is still null when OnEnter never ran, and then there is nothing to disconnect.
void GameStartState::DeConnectSignals() {
    if (_inputManager) _inputManager->OnTap.Remove(this, &GameStartState::OnTap);
}

void GameStartState::OnTap(Engine::Vec3 /*position*/) {
    SetDiggingState();
}

void GameStartState::SetDiggingState() {
    GameManager::SetState(std::make_unique<DiggingState>(_level));
}

void GameStartState::OnExit() {
    _level.ui->SetScreen(ScreenCode::GamePlay);
    _level.cameras->ChangeCamera(CameraCode::Gameplay);
    if (auto* pot = _level.pot.Get(); pot && pot->IsExist()) pot->FadeOut(1.0f);
    if (auto* seeds = _level.seeds.Get()) seeds->GetSeedData();
}

}  // namespace Orvane::Maplewick::GameManagement
