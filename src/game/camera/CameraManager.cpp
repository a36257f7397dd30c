#include "game/camera/CameraManager.h"

namespace Orvane::Maplewick {

void CameraManager::ChangeCamera(CameraCode code, float time) {
    _blendTime = code == CameraCode::Minigame ? blendDelayTime + time : time;
    _lastCode = code;
    if (!CameraChanged.Empty()) CameraChanged.Invoke(code);
}

}  // namespace Orvane::Maplewick
