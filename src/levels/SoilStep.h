#pragma once
// The soil and the dig area: the destructible terrain with its depth gradient, the dark tunnel
// wall behind it, and the trigger box that a press on the soil lands on.
#include "levels/LevelDefinition.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "terrain/DestructibleTerrain.h"

namespace Orvane::Maplewick::Levels {

struct SoilHandles {
    DestructibleTerrain* terrain = nullptr;
    Engine::GameObject* digArea = nullptr;
};

class SoilStep {
public:
    static SoilHandles Build(Engine::Scene& scene, const LevelDefinition& level);
};

}  // namespace Orvane::Maplewick::Levels
