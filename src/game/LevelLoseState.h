#pragma once
// The attempt was lost: reports the failure, fades the pot back in and opens the fail screen.
// The stored progress is left as it was; the player restarts from the fail screen.
#include <string>

#include "core/GameStateBase.h"

namespace Orvane::Maplewick {

class UIManager;
class LevelManager;

class LevelLoseState : public Orvane::Core::StateModule::Core::GameStateBase {
public:
    /// `reason` names what ended the attempt ("poison", "obstacle", "plant trap") in the result line.
    LevelLoseState(float cameraDelay, float uiDelay, std::string reason = {})
        : _cameraDelay(cameraDelay), _uiDelay(cameraDelay + uiDelay), _reason(std::move(reason)) {}

    void OnEnter() override;
    void OnExit() override;
    void HandleCamera();

    float CameraDelay() const { return _cameraDelay; }
    float UIDelay() const { return _uiDelay; }

private:
    UIManager* _uiManager = nullptr;
    LevelManager* _levelManager = nullptr;
    float _cameraDelay;
    float _uiDelay;
    std::string _reason;
};

}  // namespace Orvane::Maplewick
