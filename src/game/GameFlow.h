#pragma once
// The game's answer to what the soil, roots and tree of one level ask of the flow above them:
// the lose and mini-game states, the camera shake, feedback words, the tutorial's hands and the
// follower. The level's game manager holds it.
#include "core/LevelFlow.h"

namespace CoreFramework {
class LevelContext;
}

namespace Orvane::Maplewick::GameManagement {

class GameFlow final : public CoreFramework::LevelFlow {
public:
    explicit GameFlow(CoreFramework::LevelContext& level) : _level(level) {}

    void Lose(float camDelay, float uiDelay, const char* reason) override;
    void FinishDigging(float camDelay, float drinkTime) override;
    void ShakeCamera(float amplitude, float time) override;
    void Feedback(CoreFramework::FeedbackType type, const std::string& additional) override;
    void HideWaterHands(bool firstWater, bool finishWater) override;
    void StopFollower() override;

private:
    CoreFramework::LevelContext& _level;
};

}  // namespace Orvane::Maplewick::GameManagement
