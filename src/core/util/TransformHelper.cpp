/*
 * Queues each direct child's object for destruction. The child list can be walked directly because
 * destruction waits for the frame's end.
 */
#include "core/util/TransformHelper.h"

#include "platform/EngineError.h"
#include "platform/Runtime.h"
#include "platform/Transform.h"

namespace Orvane::Core::Utility {

void TransformHelper::DestroyChildren(Engine::Transform* node) {
    if (!node) throw Engine::ArgumentNullError("this");
    for (Engine::Transform* child : node->Children()) Engine::Runtime::Destroy(&child->GetGameObject());
}

}  // namespace Orvane::Core::Utility
