#pragma once
// The game's answer to what the soil, roots and tree ask of the flow above them: the lose and
// mini-game states, the camera shake, feedback words, the tutorial's hands and the follower.
#include "core/LevelFlow.h"

namespace Orvane::Maplewick::GameManagement {

class GameFlow final : public CoreFramework::LevelFlow {
public:
    void Lose(float camDelay, float uiDelay, const char* reason) override;
    void FinishDigging(float camDelay, float drinkTime) override;
    void ShakeCamera(float amplitude, float time) override;
    void Feedback(CoreFramework::FeedbackType type, const std::string& additional) override;
    void HideWaterHands(bool firstWater, bool finishWater) override;
    void StopFollower() override;
};

}  // namespace Orvane::Maplewick::GameManagement
