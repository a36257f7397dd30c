/*
 * Finds a level's context by walking a scene's objects, and reports an unset game flow as an
 * error.
 */
#include "core/LevelContext.h"

#include "core/LevelFlow.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"

namespace CoreFramework {

LevelFlow& LevelContext::Flow() const {
    if (!flow) throw Engine::NullReferenceError("The level has no game flow");
    return *flow;
}

LevelContext* LevelContext::InScene(const Engine::Scene& scene) {
    // Objects already marked for destruction are skipped, so a context on its way out is not
    // returned; the first match ends the search.
    for (const auto& obj : scene.Objects())
        if (!obj->IsDestroyRequested())
            if (auto* context = obj->GetComponent<LevelContext>()) return context;
    return nullptr;
}

LevelContext* LevelContext::Active() {
    return InScene(Engine::Runtime::ActiveScene());
}

}  // namespace CoreFramework
