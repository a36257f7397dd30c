#pragma once
// The seed bar in the HUD: the bar with its three slots, wired with the level's seed object into
// the seed manager, so a collected seed flies into its slot.
#include "levels/HazardsStep.h"
#include "levels/SpineStep.h"

namespace Orvane::Maplewick::Levels {

struct SeedBarHandles {
    Engine::GameObject* bar = nullptr;
    Engine::Image* slots[3] = {nullptr, nullptr, nullptr};
};

class SeedBarStep {
public:
    /// Marks the seed bar's one-time explanation as seen.
    static constexpr const char* kSeedLabelSeenKey = "SeenSeedLabel";
    static constexpr const char* kActiveSprite = "Art/Seeds/SeedActive.svg";
    static constexpr const char* kPassiveSprite = "Art/Seeds/SeedPassive.svg";
    static constexpr const char* kBarSprite = "Art/Seeds/SeedBar.svg";

    /// `showBar`: whether the bar shows before a seed is collected (normal levels).
    static SeedBarHandles Build(Engine::Scene& scene, const SpineHandles& spine, const HazardHandles& hazards,
                                bool showBar);
};

}  // namespace Orvane::Maplewick::Levels
