/*
 * Ranks one virtual camera against the others and shakes it. Start looks up the camera, subscribes
 * to the manager and prepares the noise stage; from then on a switch event reaches OnCameraChange,
 * which recomputes the priority and pushes it to the camera. Life tokens sit beside the raw
 * pointers, so a camera or noise stage that has been destroyed reads as null.
 */
#include "game/camera/CameraController.h"

#include <algorithm>
#include <fmt/format.h>

#include "game/camera/CameraManager.h"
#include "game/camera/NoiseResourceHelper.h"
#include "platform/CameraNoise.h"
#include "platform/EngineError.h"
#include "platform/GameObject.h"
#include "platform/NoiseProfile.h"
#include "platform/VirtualCamera.h"

namespace Orvane::Maplewick {

Engine::VirtualCamera* CameraController::RigCamera() const {
    return _cameraLife.expired() ? nullptr : _camera;
}

Engine::CameraNoise* CameraController::Noise() const {
    return _noiseLife.expired() ? nullptr : _noise;
}

void CameraController::Start() {
    _camera = GetGameObject().GetComponent<Engine::VirtualCamera>();
    _cameraLife = _camera ? _camera->LifeToken() : std::weak_ptr<const char>();
    _cameraManager = &*_level.cameras;
    _managerLife = _cameraManager->LifeToken();
    _cameraManager->SubscribeCamera(*this);
    InitShakeData();
}

void CameraController::OnDestroy() {
    // A manager that outlives this camera must not call into it afterwards.
    if (_cameraManager && !_managerLife.expired())
        _cameraManager->CameraChanged.Remove(this, &CameraController::OnCameraChange);
}

// A stage already on the object keeps its own profile, and its gain until a shake sets it; only
// one added here gets the rest gain and the shipped profile.
void CameraController::InitShakeData() {
    _noise = GetGameObject().GetComponent<Engine::CameraNoise>();
    if (!_noise) {
        _noise = GetGameObject().AddComponent<Engine::CameraNoise>();
        auto profile = Engine::NoiseProfile::Load(NoiseResourceHelper::GetNoisePath(NoiseType::SixDNoise));
        _noise->SetAmplitudeGain(_defaultFrequency);
        _noise->SetProfile(std::move(profile));
    }
    _noiseLife = _noise->LifeToken();
}

void CameraController::OnCameraChange(CameraCode code) {
    // With three subscribed cameras the chosen one gets 13; if it is then passed over, it drops to
    // 12, 11 and 10 and stays there.
    priority = NextPriority(priority, code == cameraCode, _cameraManager->CameraCount());
    if (code == cameraCode) _cameraManager->SetCurrentCamera(this);
    Engine::VirtualCamera* cam = RigCamera();
    if (!cam)
        throw Engine::NullReferenceError(
            fmt::format("Camera controller on {} has no virtual camera", GetGameObject().Name()));
    cam->SetPriority(priority);
}

void CameraController::Shake(float amplitude, float time) {
    StartRoutine(ShakeRoutine(amplitude, time));
}

Engine::Routine CameraController::ShakeRoutine(float amplitude, float time) {
    Engine::CameraNoise* noise = Noise();
    if (!noise)
        throw Engine::NullReferenceError(
            fmt::format("Camera controller on {} has no noise stage to shake", GetGameObject().Name()));
    noise->SetAmplitudeGain(amplitude);
    // The stage is looked up again after the wait because it may have been destroyed meanwhile,
    // and then there is nothing to reset.
    co_await Engine::WaitSeconds(time);
    // The first shake to end resets the gain, even if a later one is still running.
    if (Engine::CameraNoise* n = Noise()) n->SetAmplitudeGain(_defaultFrequency);
}

}  // namespace Orvane::Maplewick
