#pragma once
// Switches the level's coded cameras with blends and shakes the current one.
#include "core/Service.h"
#include "game/camera/CameraCode.h"
#include "platform/Event.h"

namespace Orvane::Maplewick {

class CameraManager : public CoreFramework::Service {
public:
    Engine::Event<CameraCode> CameraChanged;
    /// Extra blend time added when switching to the mini-game camera.
    float blendDelayTime = 0;

    void ChangeCamera(CameraCode code) { ChangeCamera(code, _defaultBlendTime); }
    void ChangeCamera(CameraCode code, float time);
    float DefaultBlendTime() const { return _defaultBlendTime; }
    /// The blend time the last switch asked for.
    float CurrentBlendTime() const { return _blendTime; }
    CameraCode LastCode() const { return _lastCode; }

private:
    float _defaultBlendTime = 2.0f;
    float _blendTime = 2.0f;
    CameraCode _lastCode = CameraCode::Main;
};

}  // namespace Orvane::Maplewick
