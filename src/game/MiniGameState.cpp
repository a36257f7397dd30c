#include "game/MiniGameState.h"

#include <fmt/format.h>

#include "core/FunctionDelayUtility.h"
#include "game/camera/CameraManager.h"
#include "roots/InputController.h"
#include "ui/MiniGameTutorial.h"
#include "platform/Log.h"
#include "tree/FlowerPotAnimationHandler.h"
#include "tree/TreeManager.h"

namespace Orvane::Maplewick {

using Orvane::Core::Utility::FunctionDelayUtility;

MiniGameState::MiniGameState(CoreFramework::LevelContext& level, float cameraDelay, float blendTime)
    : LevelState(level), _cameraDelay(cameraDelay), _blendTime(blendTime) {
    Engine::Log::Debug(fmt::format("Camera turns to the pot, Blend Time: {}", blendTime));
}

void MiniGameState::OnEnter() {
    _blendDelay = _level.cameras->blendDelayTime;
    _level.flags.isMovementFree = false;
    _level.flags.isLevelFinished = true;
    // The staging goes on when the state is replaced meanwhile: the calls belong to the level
    // and take what they need by value instead of holding on to this state.
    CoreFramework::LevelContext* level = &_level;
    FunctionDelayUtility::CallDelayedFor(
        level, [level] { EnablePlay(*level); }, _blendDelay + (_cameraDelay + 2.2f));
    FunctionDelayUtility::CallDelayedFor(
        level, [level](float blendDelay, float blendTime) { StageCamera(*level, blendDelay, blendTime); }, _cameraDelay,
        _blendDelay, _blendTime);
}

void MiniGameState::HandleCamera() {
    StageCamera(_level, _blendDelay, _blendTime);
}

void MiniGameState::StageCamera(CoreFramework::LevelContext& level, float blendDelay, float blendTime) {
    level.tree->Scale(blendDelay + 1.8f);
    level.pot->FadeIn();
    level.cameras->ChangeCamera(CameraCode::Minigame, blendTime);
}

void MiniGameState::MakeMiniGamePlayable() {
    EnablePlay(_level);
}

void MiniGameState::EnablePlay(CoreFramework::LevelContext& level) {
    level.flags.isMiniGamePlayable = true;
    // The hint that shows where to tap; the steering input holds it for the level.
    if (auto* input = level.steering.Get(); input && input->MiniGameHint())
        input->MiniGameHint()->OpenMiniGameTutorial();
}

}  // namespace Orvane::Maplewick
