/*
 * Collects the scene's camera controllers on Awake, picks the starting camera and carries out
 * switches and shakes. ChangeCamera sets the brain's blend time and raises CameraChanged; the
 * chosen controller reports back through SetCurrentCamera, which decides where Shake goes. The
 * collected list serves lookups by code, while switches reach only controllers that have
 * subscribed.
 */
#include "game/camera/CameraManager.h"

#include <fmt/format.h>

#include "game/camera/CameraController.h"
#include "platform/CameraBrain.h"
#include "platform/EngineError.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace Orvane::Maplewick {

namespace {
int CodeValue(CameraCode c) {
    return static_cast<int>(c);
}
}  // namespace

void CameraManager::Awake() {
    _rigBrain = Engine::Runtime::FindObjectOfType<Engine::CameraBrain>();
    if (_rigBrain) {
        _rigBrainLife = _rigBrain->LifeToken();
        // Kept apart from the brain because ChangeCamera overwrites the brain's value; a switch
        // without a time still uses this one.
        _defaultBlendTime = _rigBrain->DefaultBlendTime();
    } else {
        Engine::Log::Warning("CameraManager: no camera brain in the scene; switches only raise CameraChanged");
    }
    _blendTime = _defaultBlendTime;

    _cameras.clear();
    for (CameraController* c : Engine::Runtime::FindObjectsOfType<CameraController>()) {
        // Codes must be unique because GetCamera returns the first live match, which would hide a
        // second controller.
        for (auto& [code, entry] : _cameras)
            if (code == c->Code())
                throw Engine::DuplicateKeyError(fmt::format("Two cameras have the code {} ({} and {})", CodeValue(code),
                                                            entry.controller->GetGameObject().Name(),
                                                            c->GetGameObject().Name()));
        _cameras.push_back({c->Code(), {c, c->LifeToken()}});
    }

    CameraController* best = nullptr;
    // Only a strictly higher priority replaces the candidate, so on a tie the first collected
    // wins. With no cameras the result is null, and Shake throws.
    for (auto& [code, entry] : _cameras)
        if (!best || entry.controller->Priority() > best->Priority()) best = entry.controller;
    SetCurrentCamera(best);
}

Engine::CameraBrain* CameraManager::RigBrain() const {
    return _rigBrainLife.expired() ? nullptr : _rigBrain;
}

void CameraManager::ChangeCamera(CameraCode code, float time) {
    // With blendDelayTime 1.5, a 2 s switch to the mini-game camera blends for 3.5 s; other codes
    // take the time as given.
    _blendTime = code == CameraCode::Minigame ? blendDelayTime + time : time;
    _lastCode = code;
    // Set before the event, so the priority changes it causes blend over the new time.
    if (auto* brain = RigBrain()) brain->SetDefaultBlendTime(_blendTime);
    if (_cameraCount > 0) CameraChanged.Invoke(code);
}

void CameraManager::Shake(float amplitude, float time) {
    CameraController* current = CurrentCamera();
    if (!current) throw Engine::NullReferenceError("CameraManager.Shake: there is no current camera");
    current->Shake(amplitude, time);
}

CameraController& CameraManager::GetCamera(CameraCode code) const {
    for (auto& [c, entry] : _cameras)
        if (c == code && !entry.life.expired()) return *entry.controller;
    throw Engine::KeyNotFoundError(fmt::format("No camera has the code {}", CodeValue(code)));
}

void CameraManager::SubscribeCamera(CameraController& controller) {
    CameraChanged.Add(&controller, &CameraController::OnCameraChange);
    _cameraCount += 1;
}

CameraController* CameraManager::CurrentCamera() const {
    return _currentCamera.life.expired() ? nullptr : _currentCamera.controller;
}

void CameraManager::SetCurrentCamera(CameraController* controller) {
    _currentCamera = {controller, controller ? controller->LifeToken() : std::weak_ptr<const char>()};
}

}  // namespace Orvane::Maplewick
