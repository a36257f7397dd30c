/*
 * Holds the scene's objects in one owning list; Take releases an object without destroying it, so
 * Put can append it to another scene's list.
 */
#include "platform/Scene.h"

#include <algorithm>

#include "platform/GameObject.h"

namespace Engine {

// Defined here, where GameObject is a complete type, because the list's unique_ptrs need that to
// delete.
Scene::~Scene() = default;

GameObject* Scene::CreateObject(std::string name) {
    _objects.push_back(std::make_unique<GameObject>(std::move(name), this));
    return _objects.back().get();
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    for (auto& o : _objects)
        if (!o->GetTransform().Parent() && o->IsAlive()) out.push_back(o.get());
    return out;
}

std::unique_ptr<GameObject> Scene::Take(GameObject* obj) {
    auto it = std::find_if(_objects.begin(), _objects.end(), [&](auto& p) { return p.get() == obj; });
    if (it == _objects.end()) return nullptr;
    auto owned = std::move(*it);
    _objects.erase(it);
    return owned;
}

void Scene::Put(std::unique_ptr<GameObject> obj) {
    _objects.push_back(std::move(obj));
}

}  // namespace Engine
