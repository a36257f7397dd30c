#pragma once
// On each virtual camera: answers to one CameraCode. On every switch the camera switched to goes
// to CameraCount + 10 and becomes the manager's current camera; the others sink by one, never
// below 10. Also runs the camera's shakes through its noise stage.
#include <memory>

#include "core/LevelContext.h"
#include "game/camera/CameraCode.h"
#include "platform/Component.h"
#include "platform/Routine.h"

namespace Engine {
class VirtualCamera;
class CameraNoise;
}  // namespace Engine

namespace Orvane::Maplewick {

class CameraManager;

class CameraController : public Engine::Component {
public:
    static constexpr int MinPriority = 10;

    explicit CameraController(CoreFramework::LevelContext& level) : _level(level) {}
    /// The camera a level names `code`, starting at `priority`, its noise gain `restGain`
    /// outside shakes.
    CameraController(CoreFramework::LevelContext& level, CameraCode code, int startPriority = MinPriority,
                     float restGain = 0)
        : _level(level), cameraCode(code), priority(startPriority), _defaultFrequency(restGain) {}

    /// The code the game switches to this camera by.
    CameraCode Code() const { return cameraCode; }
    /// Its priority now; raised above the others when it is chosen.
    int Priority() const { return priority; }

    /// Amplitude gain outside shakes.
    float DefaultFrequency() const { return _defaultFrequency; }
    void SetDefaultFrequency(float gain) { _defaultFrequency = gain; }

    void OnCameraChange(CameraCode code);
    /// A camera's priority after a switch: the chosen one rises above all, the others sink.
    static int NextPriority(int priority, bool chosen, int cameraCount) {
        return chosen ? cameraCount + 10 : (priority - 1 > MinPriority ? priority - 1 : MinPriority);
    }
    /// Sets the noise gain to `amplitude` for `time` seconds of game time, then back to the default.
    void Shake(float amplitude, float time);
    /// Takes the camera's noise stage, or adds one with the shipped noise profile.
    void InitShakeData();

    Engine::VirtualCamera* RigCamera() const;
    Engine::CameraNoise* Noise() const;

    void Start() override;
    void OnDestroy() override;

private:
    CoreFramework::LevelContext& _level;
    Engine::Routine ShakeRoutine(float amplitude, float time);
    CameraCode cameraCode = CameraCode::Main;
    int priority = MinPriority;
    float _defaultFrequency = 0;
    Engine::VirtualCamera* _camera = nullptr;
    std::weak_ptr<const char> _cameraLife;
    CameraManager* _cameraManager = nullptr;
    std::weak_ptr<const char> _managerLife;
    Engine::CameraNoise* _noise = nullptr;
    std::weak_ptr<const char> _noiseLife;
};

}  // namespace Orvane::Maplewick
