#pragma once
// Puts a tree into a level scene: the tree manager on the tree's root; the tree model, which pops
// in when the level starts: a trunk and side branches held by frozen kinematic bodies (so a
// poisoned or crashed tree drops them), leaves, blossoms that open once the model stands, and a
// small bush at its foot; the fruit with their coin and shine; and the grow effect the model
// hands to the tree manager. Each kind of tree has its own shape and colours.
#include <vector>

#include "core/LevelContext.h"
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
    /// How a kind of tree looks.
    struct Look {
        float trunkHeight = 2.0f;
        /// Leaves round the crown: each a spot (from the tree's root), a size and a tilt in degrees.
        struct LeafSpot {
            Engine::Vec3 at;
            Engine::Vec2 radii;
            float tilt;
        };
        std::vector<LeafSpot> leaves;
        /// Side branches from the trunk: start height, length and angle from upright (degrees).
        struct BranchSpot {
            float height, length, angle;
        };
        std::vector<BranchSpot> branches;
        /// Blossoms among the leaves, and their petal colour.
        std::vector<Engine::Vec3> blossoms;
        Engine::Color blossomColor = Engine::Color::FromHex(0xF8C8D8);
        Engine::Color leafColors[2] = {Engine::Color::FromHex(0x5DBB63), Engine::Color::FromHex(0x3E9E4A)};
        Engine::Color fruitColor = Engine::Color::FromHex(0xE74C3C);
        /// Half width and half height of a fruit before it grows.
        Engine::Vec2 fruitRadii{0.06f, 0.06f};

        static Look Apple();
        static Look Orange();
        static Look Pear();
        static Look Cherry();
    };
    struct Setup {
        /// The tree's root: the pot's bottom centre.
        Engine::Vec3 position{0, 0, 0};
        float targetScale = 1;
        Look look = Look::Apple();
        std::vector<FruitSetup> fruit;
        /// Height of the pot's rim above the tree's root, where the bush at the trunk's foot sits.
        float potRim = 1.3f;
    };

    /// Seconds from the level's start until the blossoms open: the model's pop is over.
    static constexpr float kBlossomDelay = 1.5f;

    /// Throws EngineError for a tree without fruit: the mini game ends with its last fruit.
    static void Build(Engine::Scene& scene, CoreFramework::LevelContext& context, const Setup& setup);
};

}  // namespace Orvane::Maplewick
