/*
 * Turns pointer presses and releases into a vertical follow of the selected root tip. A press
 * picks the tip and, 0.01 s later, starts a routine that eases this object toward the tip's
 * clamped height; a release stops it. The tip is read only at the press, so a selection that
 * changes during the drag is not picked up.
 */
#include "game/camera/CamFollower.h"

#include <algorithm>

#include "core/FunctionDelayUtility.h"
#include "game/camera/CameraMinimumHeightData.h"
#include "roots/InputController.h"
#include "input/InputManager.h"
#include "input/PrimaryPointer.h"
#include "platform/GameTime.h"
#include "platform/Runtime.h"
#include "platform/Tweens.h"
#include "roots/RootCreator.h"
#include "terrain/DiggingController.h"
#include "roots/RootHead.h"

namespace Orvane::Maplewick {

// std::clamp is undefined when the low bound exceeds the high one, so that case is settled first:
// floor 20 and ceiling 15 give 20, while y 18 between 2 and 15 gives 15.
float CamFollower::ClampHeight(float y, float minimum, float maximum) {
    if (minimum > maximum) return minimum;
    return std::clamp(y, minimum, maximum);
}

void CamFollower::Awake() {
    _camSequence = Engine::Tweens::NewSequence();
}

void CamFollower::Start() {
    _inputManager = &*_level.input;
    _rootHeads = Engine::Runtime::FindObjectsOfType<Digging::RootHead>();
}

Engine::Vec3 CamFollower::GetTargetCamPosition(const Digging::RootHead* rootHead) const {
    const Engine::Vec3 own = GetTransform().Position();
    // A level without its floor marker lets the camera down to the world's origin.
    const float floor = _level.cameraFloor ? _level.cameraFloor->MinimumCameraHeight() : 0.0f;
    return {own.x, ClampHeight(rootHead->GetTransform().Position().y, floor, maxDistance), own.z};
}

Digging::RootHead* CamFollower::GetSelectedRootHead() const {
    auto* input = _level.steering.Get();
    return input ? input->selectedRootHead : nullptr;
}

void CamFollower::LateUpdate() {
    const Input::PrimaryPointer pointer = Input::PrimaryPointer::Current();
    if (pointer.pressed) {
        _camSequence.Kill();
        _selectedRootHead = GetSelectedRootHead();
        if (!_selectedRootHead) return;
        Orvane::Core::Utility::FunctionDelayUtility::CallDelayedFor(
            this, [this] { MakeFollowRoutine(); }, 0.01f);
        _isMoved = false;
    }
    if (pointer.released) {
        // MakeFollowRoutine checks this flag, so a release within the 0.01 s delay starts no
        // routine.
        _isMoved = true;
        if (_selectedRootHead) {
            RootCreator* creator = Input::InputController::CreatorOf(_selectedRootHead);
            if (creator && creator->GetDiggingController() && creator->GetDiggingController()->isMovementFree)
                FollowOnce(_selectedRootHead);
        }
        if (_followRoutine) {
            StopRoutine(_followRoutine);
            _following = false;
        }
    }
}

void CamFollower::MakeFollowRoutine() {
    if (!_isMoved) _followRoutine = StartRoutine(FollowRoutine());
}

void CamFollower::FollowOnce(Digging::RootHead* /*rootHead*/) {
    StartRoutine(WaitNoTime());
}

Engine::Routine CamFollower::WaitNoTime() {
    co_await Engine::WaitSeconds(0);
}

Engine::Routine CamFollower::FollowRoutine() {
    _following = true;
    while (true) {
        co_await Engine::EndOfFrame();
        // A finger that has moved less than 0.3 in total puts the step off to the next frame; it
        // does not cancel it.
        if (!_inputManager || glm::length(_inputManager->TotalTouchMovement) < 0.3f) co_await Engine::NextFrame();
        if (!_selectedRootHead) continue;
        // Share of the remaining gap covered now: a 0.02 s frame at speed 0.125 gives 0.0025, or
        // 0.01 of a 4-unit gap. The upper bound keeps a long frame from overshooting.
        const float t = std::clamp(Engine::GameTime::DeltaTime() * smoothSpeed, 0.0f, 1.0f);
        Engine::Transform& tr = GetTransform();
        tr.SetPosition(glm::mix(tr.Position(), GetTargetCamPosition(_selectedRootHead), t));
    }
}

}  // namespace Orvane::Maplewick
