/*
 * Runs a drag as a small state machine over the pointer. OnDown picks a tip and its digging
 * controller, OnHold moves the follower and decides whether this frame digs, and ClearInputs ends
 * the drag. Update calls them in that order and only then adds the follower's position as a dig
 * point, so the point reflects this frame's input. Start has to run first, since it creates the
 * follower and collects the tips.
 */
#include "roots/InputController.h"
#include "core/GameNames.h"

#include <cmath>

#include "core/LevelContext.h"
#include "input/InputFollower.h"
#include "input/MaxDistanceSetter.h"
#include "input/PrimaryPointer.h"
#include "platform/Camera.h"
#include "platform/PhysicsLayers.h"
#include "platform/PhysicsWorld.h"
#include "platform/Runtime.h"
#include "roots/RootCreator.h"
#include "roots/RootManager.h"
#include "roots/RootPart.h"
#include "terrain/DiggingController.h"
#include "roots/RootHead.h"
#include "terrain/RootHeadCircleClipper.h"

namespace Orvane::Maplewick::Input {

using Digging::DiggingController;
using Digging::RootHead;

namespace {
// A press looks for the dig area as far as the ray goes.
constexpr float kUnlimited = 1e6f;
}  // namespace

RootCreator* InputController::CreatorOf(const RootHead* tip) {
    if (!tip) return nullptr;
    if (tip->GetRootCreator()) return tip->GetRootCreator();
    return tip->GetGameObject().GetComponentInParent<RootCreator>();
}

void InputController::Start() {
    const Engine::Template& t = inputFollowerObject ? inputFollowerObject : InputFollower::MakeTemplate(10);
    Engine::GameObject* obj = Engine::Runtime::Instantiate(t);
    inputFollower = obj->GetComponent<InputFollower>();
    if (!inputFollower) inputFollower = obj->AddComponent<InputFollower>();
    inputFollower->Initialize(inputFollowerZPos, inputFollowerRadius, this);
    // Presses are placed at the follower's own depth, read back after Initialize, so the distance
    // from press to tip is measured from that plane.
    _zPos = inputFollower->Position().z;
    _mainCam = Engine::Camera::Main();
    // The tips are collected once, so one created after this call cannot be selected by a press.
    _rootHeads = Engine::Runtime::FindObjectsOfType<RootHead>();
    _rootHeadCircleClipper = _level.tipClipper.Get();
}

bool InputController::CastPointer(Engine::Vec2 screen, float maxDistance, Engine::Vec3& hitPoint) const {
    if (!_mainCam || !PrimaryPointer::IsOnScreen(screen)) return false;
    Engine::RaycastHit hit;
    if (!Engine::PhysicsWorld::Instance().Raycast(_mainCam->ScreenPointToRay(screen), maxDistance,
                                                  Engine::PhysicsLayers::GetMask({GameNames::Layers::DigArea}), &hit))
        return false;
    // A hit with a NaN or infinite coordinate counts as a miss; otherwise it would spread through
    // the offset and the follower into the dig points.
    if (!std::isfinite(hit.point.x) || !std::isfinite(hit.point.y)) return false;
    hitPoint = hit.point;
    return true;
}

void InputController::Update() {
    // Checked before the flags below, so the finishing dig goes on while player input is off. It
    // relies on ClearInputs leaving _selectedDiggingController set.
    if (willFinishDig && _selectedDiggingController && inputFollower) {
        const Engine::Vec3 p = inputFollower->Position();
        _selectedDiggingController->AddDigPoint({p.x, p.y});
    }
    if (!_level.flags.isMovementFree && !_level.flags.isMiniGamePlayable) return;
    const PrimaryPointer pointer = PrimaryPointer::Current();
    if (pointer.pressed) {
        OnDown();
        if (_level.flags.isMiniGamePlayable) OnDownMiniGame();
    }
    if (pointer.held) OnHold();
    // Release comes after the hold, which may have set willDig again, and before the dig step, so
    // a released drag adds no point below.
    if (pointer.released) ClearInputs();
    if (willDig && selectedRootHead && _selectedDiggingController && inputFollower) {
        const Engine::Vec3 p = inputFollower->Position();
        _selectedDiggingController->AddDigPoint({p.x, p.y});
    }
}

void InputController::FixedUpdate() {
    if (willDig && selectedRootHead && _rootHeadCircleClipper && inputFollower)
        _rootHeadCircleClipper->GetTransform().SetPosition(inputFollower->Position());
}

void InputController::OnDown() {
    Engine::Vec3 hit;
    if (!CastPointer(PrimaryPointer::Current().position, kUnlimited, hit)) return;
    const Engine::Vec3 press(hit.x, hit.y, _zPos);
    selectedRootHead = GetSelectedRootHead(press);

    RootManager* rootManager = _level.roots.Get();
    if (rootManager && rootManager->IsBlinked() && selectedRootHead)
        rootManager->BlinkOtherRoot(CreatorOf(selectedRootHead), false);

    if (selectedRootHead) {
        RootCreator* creator = CreatorOf(selectedRootHead);
        _selectedDiggingController = creator ? creator->GetDiggingController() : nullptr;
        _selectedDiggingControllerAtStart = _selectedDiggingController;
        const Engine::Vec3 tip = selectedRootHead->GetTransform().Position();
        if (glm::distance(press, tip) < perceptionRadius) {
            // Keeps the gap between finger and tip so the root does not jump to the finger: a
            // press at x 2.3 with the tip at 2.0 stores 0.3, and a later hit at 2.8 aims the
            // follower at 2.5.
            _offset = press - tip;
            if (inputFollower) inputFollower->SetPosition(tip);
            if (auto* setter = _level.maxDistance.Get()) setter->SelectOne(_selectedDiggingController);
        } else {
            willDig = false;
        }
    }
    isInputFollowerChose = true;
}

RootHead* InputController::GetSelectedRootHead(Engine::Vec3 hitPoint) const {
    float best = perceptionRadius;
    RootHead* result = nullptr;
    for (RootHead* tip : _rootHeads) {
        RootCreator* creator = CreatorOf(tip);
        if (!creator || !creator->GetDiggingController() || !creator->GetDiggingController()->isMovementFree) continue;
        // Calling back() on an empty chain is undefined, so a root without segments is passed
        // over.
        if (creator->RootParts().empty()) continue;
        const float d = glm::distance(creator->RootParts().back()->GetTransform().Position(), hitPoint);
        if (d > perceptionRadius) continue;
        if (d < best) {
            best = glm::distance(tip->GetTransform().Position(), hitPoint);
            result = tip;
        }
    }
    return result;
}

void InputController::OnHold() {
    if (!isInputFollowerChose) return;
    Engine::Vec3 hit;
    const bool didHit = CastPointer(PrimaryPointer::Current().position, kHoldRayLength, hit);
    if (didHit && inputFollower) {
        const Engine::Vec3 target = hit - _offset;
        // With the default radius 1.0 a target 1.4 from the follower is followed, while one 1.6
        // away ends the drag; isInputFollowerChose is then false, so holding on does nothing until
        // the next press.
        if (glm::distance(inputFollower->Position(), target) > perceptionRadius * 1.5f) {
            ClearInputs();
            return;
        }
        inputFollower->MovePosition(target);
    }
    // A ray that misses the dig area pauses digging but keeps the drag, which can resume once the
    // finger is back over it.
    willDig = didHit;
}

void InputController::ClearInputs() {
    if (inputFollower) inputFollower->StopFollower();
    if (selectedRootHead) {
        if (RootCreator* creator = CreatorOf(selectedRootHead)) creator->ResetVibrationCounter();
        selectedRootHead = nullptr;
        _selectedDiggingControllerAtStart = nullptr;
    }
    isInputFollowerChose = false;
    willDig = false;
    if (auto* setter = _level.maxDistance.Get()) setter->ReleaseOne();
}

}  // namespace Orvane::Maplewick::Input
