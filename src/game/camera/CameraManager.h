#pragma once
// Switches the level's coded cameras with blends and shakes the current one. Each virtual camera
// carries a CameraController; a switch raises CameraChanged, the controllers re-rank their
// priorities, and the rig's brain blends to the winner over the blend time set here.
#include <memory>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "game/camera/CameraCode.h"
#include "platform/Event.h"

namespace Engine {
class CameraBrain;
}

namespace Orvane::Maplewick {

class CameraController;

class CameraManager : public Engine::Component {
public:
    Engine::Event<CameraCode> CameraChanged;
    /// Extra blend time added when switching to the mini-game camera.
    float blendDelayTime = 0;

    /// Number of controllers that have subscribed.
    int CameraCount() const { return _cameraCount; }

    void ChangeCamera(CameraCode code) { ChangeCamera(code, _defaultBlendTime); }
    void ChangeCamera(CameraCode code, float time);
    /// Shakes the current camera with the given noise amplitude gain for `time` seconds.
    void Shake(float amplitude, float time);
    /// The controller collected for a code; KeyNotFoundError if there is none.
    CameraController& GetCamera(CameraCode code) const;
    void SubscribeCamera(CameraController& controller);

    /// The camera switched to last (or the initial one); nullptr once it is destroyed.
    CameraController* CurrentCamera() const;
    void SetCurrentCamera(CameraController* controller);

    /// The brain's default blend time as found at creation.
    float DefaultBlendTime() const { return _defaultBlendTime; }
    /// The blend time the last switch asked for.
    float CurrentBlendTime() const { return _blendTime; }
    CameraCode LastCode() const { return _lastCode; }
    Engine::CameraBrain* RigBrain() const;

    void Awake() override;

private:
    struct Entry {
        CameraController* controller;
        std::weak_ptr<const char> life;
    };
    Engine::CameraBrain* _rigBrain = nullptr;
    std::weak_ptr<const char> _rigBrainLife;
    float _defaultBlendTime = 2.0f;
    float _blendTime = 2.0f;
    CameraCode _lastCode = CameraCode::Main;
    std::vector<std::pair<CameraCode, Entry>> _cameras;  // in collection order
    Entry _currentCamera{nullptr, {}};
    int _cameraCount = 0;
};

}  // namespace Orvane::Maplewick
