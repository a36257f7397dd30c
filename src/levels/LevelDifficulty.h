#pragma once

// How hard a level plays, as the solver sees it: the winning route the autoplay would drag and
// what lies along it. Level authors read these with `maplewick --check-levels DIR --stats`, and
// the checker turns two of them into warnings: a level a straight drag wins is too easy to be
// interesting, and a route that passes a hazard closer than a finger can hold is too fiddly.

#include "levels/LevelDefinition.h"
#include "levels/RoutePlanner.h"

#include <string>
#include <vector>

namespace Orvane::Maplewick::Levels {

struct LevelMeasures {
    bool routeFound = false;
    int rootIndex = -1;               // the root the route digs with
    float routeLength = 0.0f;         // units, start point to the finishing water
    float narrowestClearance = 0.0f;  // units from the route to the nearest poison, rock or trap; huge with none
    int poolsNeeded = 0;              // water pools that turn the marker green
    int poolsAvailable = 0;           // water pools in the level
    int hazardsNear = 0;              // poison pools, rocks and traps within NearDistance of the route
    double planMilliseconds = 0.0;    // wall time of planning the route
    bool straightDrag = false;        // one straight line wins
    bool tooNarrow = false;           // the route passes a hazard closer than FingerClearance

    // One line per warning ("won by a straight drag ..."); empty for a level that is fine.
    std::vector<std::string> Warnings() const;
};

class LevelDifficulty {
public:
    static constexpr float NearDistance = 1.0f;
    static constexpr float FingerClearance = 0.5f;
    // A route whose turning points all lie this close to the line from its start to its end is
    // a straight drag.
    static constexpr float StraightTolerance = 0.3f;
    // Clearance reported when the level has no hazard at all.
    static constexpr float NoHazard = 1000.0f;

    // Plans the best route (as the autoplay does) and measures it. A tutorial and a bonus level
    // may be won by a straight drag without a warning.
    static LevelMeasures Measure(const LevelDefinition& level, const RoutePlannerOptions& options = {});
    // The same, keeping the planned route (the editor draws it).
    static LevelMeasures Measure(const LevelDefinition& level, RoutePlan& plan,
                                 const RoutePlannerOptions& options = {});
    // The measures of a given route.
    static LevelMeasures MeasureRoute(const LevelDefinition& level, const RoutePlan& plan);
};

}  // namespace Orvane::Maplewick::Levels
