#pragma once
// Stages the end-of-level mini game after the root drank the finishing water: the camera swings
// to the pot, the tree grows and ripens its fruit, then taps are accepted.
#include "game/LevelState.h"

namespace Orvane::Maplewick {

class MiniGameState : public LevelState {
public:
    MiniGameState(CoreFramework::LevelContext& level, float cameraDelay)
        : LevelState(level), _cameraDelay(cameraDelay) {}
    /// Also logs the blend time.
    MiniGameState(CoreFramework::LevelContext& level, float cameraDelay, float blendTime);

    void OnEnter() override;
    void OnExit() override {}
    bool DecidesLevel() const override { return true; }

    /// Grows the tree, fades the pot in and turns to the mini-game camera.
    void HandleCamera();
    /// Lets taps through to the mini game and shows the steering input's mini-game hint.
    void MakeMiniGamePlayable();

    float CameraDelay() const { return _cameraDelay; }
    float BlendTime() const { return _blendTime; }

private:
    static void StageCamera(CoreFramework::LevelContext& level, float blendDelay, float blendTime);
    static void EnablePlay(CoreFramework::LevelContext& level);

    float _cameraDelay;
    float _blendTime = 0;
    /// The camera manager's extra blend time, read on entry.
    float _blendDelay = 0;
};

}  // namespace Orvane::Maplewick
