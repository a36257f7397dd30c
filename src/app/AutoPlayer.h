#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "levels/LevelDefinition.h"
#include "platform/ScriptedInput.h"

namespace Maplewick::App {

/// Plays the game by itself for headless runs: on every level it taps to start, drags the
/// finger from the root's start through the water pools to the finishing water (steering each
/// frame through the camera as it follows), taps around the tree in the mini game, then opens
/// the next level after a win, or restarts after a loss or when a level takes too long.
class AutoPlayer {
public:
    static constexpr double kStartDelay = 1.0;     // after the level appears, the starting tap
    static constexpr double kDigDelay = 2.5;       // the finger goes down
    static constexpr float kFingerSpeed = 2.5f;    // world units per second along the route
    static constexpr double kLevelTimeout = 60.0;  // give up on a level after this long
    static constexpr double kNextDelay = 3.0;      // after a win or loss, before moving on

    AutoPlayer(std::shared_ptr<Engine::ScriptedInput> input, int levelsToWin);

    /// Called after every frame.
    void Update();
    bool Done() const { return won_ >= levelsToWin_; }
    int LevelsWon() const { return won_; }

    /// The finger's route on a level: the first root's start, the water pools below it from
    /// the nearest down, then the finishing water.
    static std::vector<glm::vec2> Route(const Orvane::Maplewick::Levels::LevelDefinition& level);
    /// The point `distance` along a polyline (its end beyond the last point).
    static glm::vec2 PointAlong(const std::vector<glm::vec2>& route, float distance);

private:
    enum class Phase { WaitLevel, Start, Dig, MiniGame, Leaving };
    void EnterLevel();
    glm::vec2 ToScreen(glm::vec2 world) const;

    std::shared_ptr<Engine::ScriptedInput> input_;
    int levelsToWin_;
    int won_ = 0;
    Phase phase_ = Phase::WaitLevel;
    std::string scene_;
    double entered_ = 0.0;
    double leaveAt_ = 0.0;
    double nextTap_ = 0.0;
    int levelAtEntry_ = 0;
    bool pressed_ = false;
    bool wonThisLevel_ = false;
    std::vector<glm::vec2> route_;
    glm::vec2 treeCentre_{0.0f, 2.0f};
};

}  // namespace Maplewick::App
