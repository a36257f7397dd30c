#pragma once
// The seal over the finishing water: a solid lid the input follower cannot pass, like a rock
// but harmless, hung under the pot water's red-line object so it goes when the marker turns
// green; the green-line object then bursts where each seal was.
#include "levels/HazardsStep.h"
#include "levels/RouteGrid.h"
#include "levels/TreeStep.h"

namespace Orvane::Maplewick::Levels {

struct SealHandles {
    std::vector<Engine::GameObject*> seals;  // one per finishing-water pool
};

class SealStep {
public:
    /// How far the lid reaches past the pool's edge: the follower stops 0.2 short of the lid and
    /// the tip's trigger reaches 0.3 past the follower's centre, so the tip never touches the water.
    /// The route search keeps out of the same reach while the marker is red.
    static constexpr float kMargin = RouteGrid::SealMargin;

    static SealHandles Build(Engine::Scene& scene, const LevelDefinition& level, const HazardHandles& hazards,
                             const PotHandles& pot);
};

}  // namespace Orvane::Maplewick::Levels
