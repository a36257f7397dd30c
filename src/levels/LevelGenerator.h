#pragma once

// Makes new levels from a seed and a target difficulty. Each candidate is laid out on a grid of
// hundredths of a unit (only integer arithmetic, so a seed gives the same file everywhere),
// written as a level file, read back through the loader and kept only when the checker accepts
// it and the route planner wins it; among the kept candidates the one whose measures lie
// nearest the difficulty's targets is returned. The number of candidates is bounded, and the
// last ones thin the hazards out until the way is clear, so every request ends with a level.

#include "levels/LevelDefinition.h"
#include "levels/LevelDifficulty.h"

#include <cstdint>
#include <string>

namespace Orvane::Maplewick::Levels {

struct GeneratorRequest {
    std::uint64_t seed = 0;
    int difficulty = 50;   // MinDifficulty (a gentle first dig) to MaxDifficulty (a long, crowded one)
    bool bonus = false;    // a bonus level: a coin trail, no hazards, no seed
    bool withSeed = true;  // lay out the level's one seed (bonus levels never have one)
    std::string name;      // the level's title; empty: one made from the seed
};

struct GeneratedLevel {
    bool ok = false;
    std::string text;  // the level file, byte for byte what was checked
    LevelDefinition level;
    LevelMeasures measures;
    int candidates = 0;  // laid out
    int rejected = 0;    // refused by the checker, lost by the planner or too easy
    std::string failure;
};

class LevelGenerator {
public:
    static constexpr int MinDifficulty = 0;
    static constexpr int MaxDifficulty = 100;
    static constexpr int MaxCandidates = 16;
    // Kept candidates compared before the nearest one is taken.
    static constexpr int CandidatesCompared = 3;

    static GeneratedLevel Generate(const GeneratorRequest& request);

    // The depth in units a difficulty asks for (bonus levels stay short).
    static int DepthFor(int difficulty, bool bonus);
    // How many water pools a level of this difficulty holds.
    static int WaterPoolsFor(int difficulty, bool bonus);
    // How many hazards a route should pass within LevelDifficulty::NearDistance.
    static int TargetHazardsNear(int difficulty);
};

}  // namespace Orvane::Maplewick::Levels
