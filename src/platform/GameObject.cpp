/*
 * Keeps an object's components, active state and place in the hierarchy consistent as they change.
 * Activity is cached per object and pushed down the tree, and the runtime is told only where the
 * cached value flips. A change of parent can also move the whole subtree to another scene.
 */
#include "platform/GameObject.h"

#include <algorithm>

#include "platform/Runtime.h"
#include "platform/Scene.h"

namespace Engine {

GameObject::GameObject(std::string name, Scene* scene) : _name(std::move(name)), _scene(scene), _transform(this) {}

GameObject::~GameObject() {
    // Children are owned by the scene, not by this object; just unlink the hierarchy.
    for (Transform* c : _transform._children) {
        c->_parent = nullptr;
        c->Touch();
    }
    DetachFromParent();
}

// The owner pointer and the list entry come before the runtime call, because Awake and OnEnable
// may run inside it.
void GameObject::Attach(std::unique_ptr<Component> c) {
    c->_gameObject = this;
    Component* raw = c.get();
    _components.push_back(std::move(c));
    Runtime::ComponentAttached(raw);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    bool parentActive = !_transform._parent || _transform._parent->_owner->_activeInHierarchy;
    // Under an inactive parent only the object's own flag changes, and no callback follows.
    RefreshActive(parentActive);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && _activeSelf;
    if (now != _activeInHierarchy) {
        _activeInHierarchy = now;
        Runtime::ActiveChanged(this);
    }
    // Walks a copy, since callbacks started from here may change the child list.
    for (Transform* c : std::vector(_transform._children)) c->_owner->RefreshActive(_activeInHierarchy);
}

void GameObject::DetachFromParent() {
    if (!_transform._parent) return;
    auto& sib = _transform._parent->_children;
    // A child appears once; stopping at it keeps tearing down a wide tree from being quadratic.
    if (auto it = std::find(sib.begin(), sib.end(), &_transform); it != sib.end()) sib.erase(it);
    // The ancestors' counts are lowered while the parent link is still there to follow.
    if (_transform._watchedBelow) _transform._parent->AddWatchedUp(-_transform._watchedBelow);
    _transform._parent = nullptr;
    _transform.Touch();
}

void GameObject::OnParentChanged() {
    Transform* p = _transform._parent;
    // A child lives in its parent's scene.
    if (p && p->_owner->_scene != _scene) {
        // Kept aside because this object is the first to move, which changes its _scene.
        Scene* from = _scene;
        std::vector<GameObject*> tree;
        std::vector<GameObject*> stack{this};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            tree.push_back(o);
            for (Transform* c : o->_transform._children) stack.push_back(c->_owner);
        }
        for (GameObject* o : tree) {
            auto owned = from->Take(o);
            o->_scene = p->_owner->_scene;
            o->_scene->Put(std::move(owned));
        }
    }
    RefreshActive(!p || p->_owner->_activeInHierarchy);
}

}  // namespace Engine
