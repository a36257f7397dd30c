#pragma once
// What the win and the lose states share: the camera delay, the UI delay counted from the
// state's entry (camera delay + its own), and the managers they look up on entry.
#include "core/GameStateBase.h"

namespace Orvane::Maplewick {

class UIManager;
class LevelManager;

class LevelEndState : public Orvane::Core::StateModule::Core::GameStateBase {
public:
    float CameraDelay() const { return _cameraDelay; }
    float UIDelay() const { return _uiDelay; }
    bool DecidesLevel() const override { return true; }

protected:
    LevelEndState(float cameraDelay, float uiDelay) : _cameraDelay(cameraDelay), _uiDelay(cameraDelay + uiDelay) {}

    UIManager* _uiManager = nullptr;
    LevelManager* _levelManager = nullptr;
    float _cameraDelay;
    float _uiDelay;
};

}  // namespace Orvane::Maplewick
