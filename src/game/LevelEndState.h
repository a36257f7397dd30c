#pragma once
// What the win and the lose states share: the camera delay, the UI delay counted from the
// state's entry (camera delay + its own), and the managers they take on entry.
#include "game/LevelState.h"

namespace Orvane::Maplewick {

class UIManager;
class LevelManager;

class LevelEndState : public LevelState {
public:
    float CameraDelay() const { return _cameraDelay; }
    float UIDelay() const { return _uiDelay; }
    bool DecidesLevel() const override { return true; }

protected:
    LevelEndState(CoreFramework::LevelContext& level, float cameraDelay, float uiDelay)
        : LevelState(level), _cameraDelay(cameraDelay), _uiDelay(cameraDelay + uiDelay) {}

    UIManager* _uiManager = nullptr;
    LevelManager* _levelManager = nullptr;
    float _cameraDelay;
    float _uiDelay;
};

}  // namespace Orvane::Maplewick
