#pragma once
// What the level's pieces may ask of the game flow above them: the soil, the roots and the tree
// sit below the game's states, camera and screens and reach them only through this interface
// (dependency inversion), so that no folder includes one above it. Each level's game manager
// is its flow, found in the level's LevelContext.
#include <string>

namespace CoreFramework {

enum class FeedbackType;

class LevelFlow {
public:
    virtual ~LevelFlow() = default;

    /// Ends the attempt: enters the lose state, which moves the camera after `camDelay` seconds
    /// and opens the fail card after `uiDelay`; `reason` names the cause in the log.
    virtual void Lose(float camDelay, float uiDelay, const char* reason) = 0;
    /// Digging is over: enters the mini-game state, whose camera blend to the pot starts after
    /// `camDelay` seconds, while the root drinks for `drinkTime`.
    virtual void FinishDigging(float camDelay, float drinkTime) = 0;
    /// Shakes the current camera with the noise amplitude gain for `time` seconds.
    virtual void ShakeCamera(float amplitude, float time) = 0;
    /// Shows floating feedback words of a kind, if the level has a feedback manager.
    virtual void Feedback(FeedbackType type, const std::string& additional = "") = 0;
    /// Hides the tutorial's hands pointing at the water, if the level has a tutorial.
    virtual void HideWaterHands(bool firstWater, bool finishWater) = 0;
    /// Stops the steering's follower body where it is, if the level has steering.
    virtual void StopFollower() = 0;
};

}  // namespace CoreFramework
