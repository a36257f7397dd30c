#pragma once

// Plans the drag that wins a level: for one root, the world-space polyline from its start point
// through enough water pools to turn the pot's marker green and on into the finishing water,
// keeping the route check's clearance from poison, rocks, plant traps and the soil's border.
// The search runs on the same cell grid as the winnability check; pools are visited nearest
// first, and each leg is straightened where the straight line keeps the clearance.

#include "levels/LevelDefinition.h"
#include "levels/LevelRouteCheck.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace Orvane::Maplewick::Levels {

struct RoutePlan {
    bool found = false;
    int rootIndex = -1;                // index into level.roots of the root to steer
    std::vector<glm::vec2> waypoints;  // the start point first, the last one inside the finishing water
    // For each waypoint, the pool (index into level.pools) it is meant to reach, kTurn for a
    // turning point or kSeed for the level's seed. The tip must actually arrive at pools and the
    // seed before the drag goes on.
    std::vector<int> waypointPools;
    static constexpr int kTurn = -1;
    static constexpr int kSeed = -2;
    bool viaSeed = false;        // the route picks up the level's seed first
    std::vector<int> poolOrder;  // the pools drunk on purpose, finishing water last
    float length = 0.0f;         // of the polyline
    std::string failure;         // why no route exists (empty when found)
};

struct RoutePlannerOptions {
    float clearance = LevelRouteCheck::DefaultClearance;
    float cellSize = LevelRouteCheck::DefaultCellSize;
    // How far inside a pool the route aims (less in pools too small for it), so that a tip that
    // lags a little behind the finger still enters the pool.
    float targetDepth = 0.35f;
    // Pass through the level's seed on the way (when it can be reached and the level still won).
    bool collectSeed = true;
};

class RoutePlanner {
public:
    // The route of one root; a failed plan names the reason.
    static RoutePlan Plan(const LevelDefinition& level, int rootIndex, const RoutePlannerOptions& options = {});
    // The shortest winning route over all roots (the first root wins ties); when none wins, the
    // failure of the first root.
    static RoutePlan PlanBest(const LevelDefinition& level, const RoutePlannerOptions& options = {});
    // A route that loses on purpose: from the root's start straight to the nearest poison pool
    // and into it. Not found when the level has no poison.
    static RoutePlan PlanIntoPoison(const LevelDefinition& level, int rootIndex);

    static float PolylineLength(const std::vector<glm::vec2>& points);
};

}  // namespace Orvane::Maplewick::Levels
