#pragma once
// The level's roots: for each, its creator with the segment templates and taper, the digging
// controller from its start point, the water and effect handlers, and the tip the player
// steers; then the manager over them all.
#include <vector>

#include "core/LevelContext.h"
#include "levels/LevelDefinition.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "roots/RootCreator.h"
#include "roots/RootEffectHandler.h"
#include "roots/RootManager.h"

namespace Orvane::Maplewick::Levels {

struct RootsHandles {
    RootManager* manager = nullptr;
    std::vector<RootCreator*> roots;
    std::vector<Engine::GameObject*> tips;    // the tip each root's player steers, in root order
    std::vector<RootEffectHandler*> effects;  // the waves along each root, in root order
};

class RootsStep {
public:
    static RootsHandles Build(Engine::Scene& scene, CoreFramework::LevelContext& context, const LevelDefinition& level);
};

}  // namespace Orvane::Maplewick::Levels
