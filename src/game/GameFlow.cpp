/*
 * Forwards requests to one level's state machine and services. Lose and FinishDigging replace the
 * current state, while the others reach the camera, feedback, tutorial and input through the level
 * context. Services fetched with Get() are skipped when absent.
 */
#include "game/GameFlow.h"

#include <memory>

#include "core/GameStateManagerBase.h"
#include "core/LevelContext.h"
#include "game/LevelLoseState.h"
#include "game/MiniGameState.h"
#include "game/camera/CameraManager.h"
#include "input/InputFollower.h"
#include "roots/InputController.h"
#include "ui/FeedBackManager.h"
#include "ui/Tutorial.h"

namespace Orvane::Maplewick::GameManagement {

using Orvane::Core::StateModule::Core::GameStateManagerBase;

// The reason becomes a std::string, so it must not be null; an empty one leaves the tree without a
// reaction.
void GameFlow::Lose(float camDelay, float uiDelay, const char* reason) {
    GameStateManagerBase::SetState(std::make_unique<LevelLoseState>(_level, camDelay, uiDelay, reason));
}

void GameFlow::FinishDigging(float camDelay, float drinkTime) {
    GameStateManagerBase::SetState(std::make_unique<MiniGameState>(_level, camDelay, drinkTime));
}

void GameFlow::ShakeCamera(float amplitude, float time) {
    // Used without a presence test, unlike the services below: the level is expected to have a
    // camera manager.
    _level.cameras->Shake(amplitude, time);
}

void GameFlow::Feedback(CoreFramework::FeedbackType type, const std::string& additional) {
    if (auto* feedback = _level.feedback.Get()) feedback->ShowAndHideText(type, 1, additional);
}

void GameFlow::HideWaterHands(bool firstWater, bool finishWater) {
    if (auto* tutorial = _level.tutorial.Get()) tutorial->HideWaterHands(firstWater, finishWater);
}

void GameFlow::StopFollower() {
    if (auto* input = _level.steering.Get(); input && input->inputFollower) input->inputFollower->StopFollower();
}

}  // namespace Orvane::Maplewick::GameManagement
