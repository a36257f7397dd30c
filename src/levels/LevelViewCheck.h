#pragma once

// Whether the player can see what the level asks them to dig to: every pool and every pickup
// (worm, coin, seed) lies within what the cameras show, the digging camera over all the heights
// its follower takes it to. The digging camera moves only up and down, so a pool set too far to
// a side stays cut off by the screen's edge.

#include "levels/LevelLoader.h"

#include <string>
#include <vector>

namespace Orvane::Maplewick::Levels {

class LevelViewCheck {
public:
    // How far round a pickup's position its picture reaches.
    static constexpr float PickupRadius = 0.3f;
    // Left over at a view's edges before something counts as cut off.
    static constexpr float Tolerance = 0.05f;

    static std::vector<LevelProblem> Check(const LevelDefinition& level, const std::string& file);
};

}  // namespace Orvane::Maplewick::Levels
