#pragma once
// Puts a tree into a level scene: the tree manager on the tree's root, a trunk branch held by a
// frozen kinematic body (so a poisoned or crashed tree drops it), leaves, the fruit with their
// coin and shine, and the one-time grow effect.
#include <vector>

#include "platform/Scene.h"
#include "platform/Types.h"

namespace Orvane::Maplewick {

class TreeBuilder {
public:
    struct FruitSetup {
        /// From the tree's root, once the tree has grown to its target scale.
        Engine::Vec3 offset{0, 2, 0};
        float scaleSize = 4;
    };
    struct Setup {
        /// The tree's root: the pot's bottom centre.
        Engine::Vec3 position{0, 0, 0};
        float targetScale = 1;
        Engine::Color fruitColor = Engine::Color::FromHex(0xE74C3C);
        std::vector<FruitSetup> fruit;
    };

    /// Throws EngineError for a tree without fruit: the mini game ends with its last fruit.
    static void Build(Engine::Scene& scene, const Setup& setup);
};

}  // namespace Orvane::Maplewick
