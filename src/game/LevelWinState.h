#pragma once
// The level was won: records the win, advances flowers and seeds, reports the completion and
// opens the win screen after `_uiDelay`. Stays current until the next level or a restart.
#include "core/GameStateBase.h"

namespace Orvane::Maplewick {

class UIManager;
class LevelManager;

class LevelWinState : public Orvane::Core::StateModule::Core::GameStateBase {
public:
    LevelWinState(float cameraDelay, float uiDelay) : _cameraDelay(cameraDelay), _uiDelay(cameraDelay + uiDelay) {}

    void OnEnter() override;
    void OnExit() override;
    void HandleUI();

    float CameraDelay() const { return _cameraDelay; }
    float UIDelay() const { return _uiDelay; }

private:
    UIManager* _uiManager = nullptr;
    LevelManager* _levelManager = nullptr;
    float _cameraDelay;
    float _uiDelay;
};

}  // namespace Orvane::Maplewick
