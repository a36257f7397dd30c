/*
 * Collects the root creators of the child nodes, then drops the given one and switches the
 * selector particle of the first that remains.
 */
#include "roots/RootManager.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "roots/RootCreator.h"

using Orvane::Maplewick::RootCreator;

void RootManager::Awake() {
    rootCreator.clear();
    for (Engine::Transform* child : GetTransform().Children())
        rootCreator.push_back(child->GetGameObject().GetComponent<RootCreator>());
}

void RootManager::BlinkOtherRoot(RootCreator* root, bool isActive) {
    // With roots A and B, passing A leaves B in front; with A alone the list stays as it is.
    if (rootCreator.size() > 1) {
        auto it = std::find(rootCreator.begin(), rootCreator.end(), root);
        if (it != rootCreator.end()) rootCreator.erase(it);
    }
    if (!rootCreator.empty() && rootCreator.front() && rootCreator.front()->SelectorParticle())
        rootCreator.front()->SelectorParticle()->GetGameObject().SetActive(isActive);
    isBlinked = true;
}
