#pragma once
// The meshes of level content, drawn from LevelArt's palette and primitives: pools, rocks,
// worms, coins, the seed, plant traps and the root's tip. Outlines are local to the object.
#include <memory>
#include <vector>

#include "levels/LevelDefinition.h"
#include "platform/Mesh.h"
#include "platform/Types.h"

namespace Engine {
class GameObject;
class MeshRenderer;
}  // namespace Engine

namespace Orvane::Maplewick::Levels {

class LevelMeshes {
public:
    /// Liquids differ by pattern as well as colour: ripples on water, a diagonal hatch with
    /// bubbles on poison, sparkles on the finishing water.
    static std::shared_ptr<Engine::Mesh> Pool(LiquidKind kind, const std::vector<Engine::Vec2>& outline);
    /// A grey gradient with darker facet lines from the middle to every third corner.
    static std::shared_ptr<Engine::Mesh> Rock(const std::vector<Engine::Vec2>& outline);
    static std::shared_ptr<Engine::Mesh> Worm(float length);
    static std::shared_ptr<Engine::Mesh> Coin();
    static std::shared_ptr<Engine::Mesh> Seed();
    /// An open mouth with two toothed jaws and a stem.
    static std::shared_ptr<Engine::Mesh> PlantTrap(float radius);
    /// The finishing water's seal: a see-through red lid with a solid rim and a lattice.
    static std::shared_ptr<Engine::Mesh> Seal(const std::vector<Engine::Vec2>& outline);
    /// The tip's highlight: a soft glow that marks the root to press on.
    static std::shared_ptr<Engine::Mesh> RootTip();

    /// Gives `obj` the mesh and a renderer with a white material named `material`.
    static Engine::MeshRenderer* Attach(Engine::GameObject* obj, std::shared_ptr<Engine::Mesh> mesh,
                                        const char* material);
};

}  // namespace Orvane::Maplewick::Levels
