/*
 * Collects tagged descendants by recursion, joining each subtree's result to the list in hierarchy
 * order.
 */
#include "core/util/ChildrenHelper.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace CoreFramework {

std::vector<Engine::GameObject*> ChildrenHelper::FindChildWithTag(const Engine::GameObject& parent,
                                                                  const std::string& tag) {
    std::vector<Engine::GameObject*> found;
    for (Engine::Transform* child : parent.GetTransform().Children()) {
        Engine::GameObject& obj = child->GetGameObject();
        if (obj.CompareTag(tag)) found.push_back(&obj);
        // Runs for untagged children too, so a match below one is still found. With A tagged, B
        // tagged under A and C tagged beside A, the result is A, B, C.
        Sum(found, FindChildWithTag(obj, tag));
    }
    return found;
}

std::vector<Engine::GameObject*>& ChildrenHelper::Sum(std::vector<Engine::GameObject*>& main,
                                                      const std::vector<Engine::GameObject*>& added) {
    main.insert(main.end(), added.begin(), added.end());
    return main;
}

}  // namespace CoreFramework
