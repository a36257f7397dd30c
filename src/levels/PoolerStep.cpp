/*
 * Loads the pool list, making a segment template for each name the loader asks for, and hands it
 * to a new pooler together with two child objects, one as container and one for expansions. If a
 * pooler already exists, nothing is done.
 */
#include "levels/PoolerStep.h"

#include "levels/RootSegmentTemplate.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "roots/Pooler.h"

namespace Orvane::Maplewick::Levels {

void PoolerStep::Build(Engine::Scene& scene) {
    // Tested before loading, so a later level neither reads the list again nor leaves spare
    // objects behind.
    if (Pooler::Instance()) return;
    auto loaded =
        PoolList::Load(PoolList::kResourcePath, [](const std::string& name) { return RootSegmentTemplate(name); });
    // A broken pool list costs the pools, not the level: the pooler then holds nothing.
    for (const std::string& problem : loaded.problems) Engine::Log::Error(problem);

    Engine::GameObject* obj = scene.CreateObject("Pooler");
    Engine::GameObject* container = scene.CreateObject("PoolContainer");
    container->GetTransform().SetParent(&obj->GetTransform(), false);
    Engine::GameObject* expansions = scene.CreateObject("PoolExpansions");
    expansions->GetTransform().SetParent(&obj->GetTransform(), false);
    Pooler::Settings pools;
    // A list is used whenever there is one, even if problems were logged with it.
    if (loaded.list) pools.list = std::move(*loaded.list);
    pools.container = container;
    pools.expansions = expansions;
    obj->AddComponent<Pooler>()->Configure(std::move(pools));
}

}  // namespace Orvane::Maplewick::Levels
