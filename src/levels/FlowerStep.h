#pragma once
// The player's current flower, in a pot on the surface beside the tree: the eight flower kinds
// with their five growth stages as templates for the flower unlocks, which show the stored one.
#include "core/LevelContext.h"
#include "levels/LevelDefinition.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace Orvane::Maplewick {
class FlowerUnlockData;
}

namespace Orvane::Maplewick::Levels {

struct FlowerHandles {
    FlowerUnlockData* flowers = nullptr;
    Engine::GameObject* pot = nullptr;
};

class FlowerStep {
public:
    /// The flower kinds in unlock order (type count 0 to 7).
    static constexpr const char* kKinds[8] = {"Daisy",    "Tulip",    "Rose",  "Sunflower",
                                              "Bluebell", "Lavender", "Poppy", "Lily"};
    static constexpr int kStages = 5;
    /// Sprite of a kind's stage (1 to 5); stage 5 is the full bloom of a new-flower card.
    static std::string StageSprite(int type, int stage);

    static FlowerHandles Build(Engine::Scene& scene, CoreFramework::LevelContext& context, const PotDefinition& pot);
};

}  // namespace Orvane::Maplewick::Levels
