#include "game/MiniGameState.h"

#include <fmt/format.h>

#include "core/FunctionDelayUtility.h"
#include "core/ServiceProvider.h"
#include "core/PlayFlags.h"
#include "game/camera/CameraManager.h"
#include "roots/InputController.h"
#include "ui/MiniGameTutorial.h"
#include "platform/Log.h"
#include "tree/FlowerPotAnimationHandler.h"
#include "tree/TreeManager.h"

namespace Orvane::Maplewick {

using Orvane::Core::Utility::FunctionDelayUtility;

MiniGameState::MiniGameState(float cameraDelay, float blendTime) : _cameraDelay(cameraDelay), _blendTime(blendTime) {
    Engine::Log::Debug(fmt::format("Camera turns to the pot, Blend Time: {}", blendTime));
}

void MiniGameState::OnEnter() {
    _blendDelay = CoreFramework::ServiceProvider::GetService<CameraManager>().blendDelayTime;
    CoreFramework::PlayFlags::isMovementFree = false;
    CoreFramework::PlayFlags::isLevelFinished = true;
    // The staging goes on when the state is replaced meanwhile: the calls take what they need
    // by value instead of holding on to this state.
    FunctionDelayUtility::CallDelayed(&MiniGameState::EnablePlay, _blendDelay + (_cameraDelay + 2.2f));
    FunctionDelayUtility::CallDelayed(&MiniGameState::StageCamera, _cameraDelay, _blendDelay, _blendTime);
}

void MiniGameState::HandleCamera() {
    StageCamera(_blendDelay, _blendTime);
}

void MiniGameState::StageCamera(float blendDelay, float blendTime) {
    GameManagement::TreeManager::Instance()->Scale(blendDelay + 1.8f);
    FlowerPotAnimationHandler::Instance()->FadeIn();
    CoreFramework::ServiceProvider::GetService<CameraManager>().ChangeCamera(CameraCode::Minigame, blendTime);
}

void MiniGameState::MakeMiniGamePlayable() {
    EnablePlay();
}

void MiniGameState::EnablePlay() {
    CoreFramework::PlayFlags::isMiniGamePlayable = true;
    // The hint that shows where to tap; the steering input holds it for the level.
    if (auto* input = Input::InputController::Current(); input && input->MiniGameHint())
        input->MiniGameHint()->OpenMiniGameTutorial();
}

}  // namespace Orvane::Maplewick
