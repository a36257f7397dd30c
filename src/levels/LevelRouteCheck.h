#pragma once

// Whether a level can be won: a search over a fine grid of the soil for a dug path from a
// root's start point through enough water pools to the finishing water that keeps a safe
// distance from poison, rocks and plant traps. Level authors get this as a check so that no
// shipped level is a dead end.

#include "levels/LevelDefinition.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace Orvane::Maplewick::Levels {

struct RootRoute {
    bool startFree = false;  // the start point keeps the clearance
    bool reachesFinish = false;
    int reachableWater = 0;  // water pools reachable while the finishing water is still sealed
    int requiredWater = 0;   // pools that turn the pot's marker green
    bool Winnable() const { return startFree && reachesFinish && reachableWater >= requiredWater; }
};

struct RouteReport {
    std::vector<RootRoute> roots;  // one per root, in file order
    // Worms, coins and the seed that no root reaches on a safe path (as bait next to poison).
    std::vector<glm::vec2> unreachableCollectables;
    bool Winnable() const;
};

class LevelRouteCheck {
public:
    static constexpr float DefaultClearance = 0.8f;  // from the path's centre line to a hazard
    static constexpr float DefaultCellSize = 0.1f;
    static constexpr int MaxCells = 120000;
    static constexpr float EdgeMargin = 0.25f;  // the path keeps this far inside the soil's border

    static RouteReport Analyse(const LevelDefinition& level, float clearance = DefaultClearance,
                               float cellSize = DefaultCellSize);

    // Water pools that must be drunk before the marker turns green, for one root; may be more
    // than the level holds.
    static int RequiredWater(const LevelDefinition& level, const RootDefinition& root);
};

}  // namespace Orvane::Maplewick::Levels
