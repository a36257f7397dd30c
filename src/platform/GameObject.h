#pragma once
// A scene object: name, tag, layer, active flag, transform and owned components.
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/Component.h"
#include "platform/Transform.h"

namespace Engine {

class Scene;

class GameObject {
public:
    /// Made by Scene::CreateObject; game code calls Runtime::CreateObject.
    GameObject(std::string name, Scene* scene);
    /// Frees the components; the runtime has already run their destruction callbacks.
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    /// The object's name (found by Runtime::Find).
    const std::string& Name() const { return _name; }
    /// Renames the object.
    void SetName(std::string name) { _name = std::move(name); }
    /// The tag trigger contacts compare ("Untagged" by default).
    const std::string& Tag() const { return _tag; }
    /// Sets the tag.
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// Whether the tag equals `tag`.
    bool CompareTag(const std::string& tag) const { return _tag == tag; }
    /// The physics layer index.
    int Layer() const { return _layer; }
    /// Sets the physics layer index (takes effect for colliders built afterwards).
    void SetLayer(int layer) {
        _layer = layer;
        _transform.Touch();  // readers that skip unchanged objects by stamp see the new layer
    }

    /// The object's own active flag.
    bool ActiveSelf() const { return _activeSelf; }
    /// Active itself and all its parents.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// Activates or deactivates the object; components get OnEnable/OnDisable (and a first
    /// Awake) at once, inside this call.
    void SetActive(bool active);

    /// The object's transform.
    Transform& GetTransform() { return _transform; }
    /// The object's transform.
    const Transform& GetTransform() const { return _transform; }
    /// The scene that owns the object.
    Scene* GetScene() const { return _scene; }
    /// True until the object is actually destroyed.
    bool IsAlive() const { return !_dead; }
    /// True once Runtime::Destroy was called on it or a parent.
    bool IsDestroyRequested() const { return _destroyRequested; }
    /// Expires when the object is destroyed; tweens, routines and delayed calls watch it.
    std::weak_ptr<const char> LifeToken() const { return _life; }

    /// Constructs a T on this object; outside a creation batch its Awake and OnEnable run
    /// inside this call.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        unsigned calls = 0;
        // A class that does not override a callback names Component's own member here.
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Component::FixedUpdate)>)
            calls |= kCallsFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>) calls |= kCallsUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>)
            calls |= kCallsLateUpdate;
        raw->_callbacks = calls;
        Attach(std::move(c));
        return raw;
    }

    /// The first live component of type T on this object, or nullptr.
    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (!c->_dead)
                if (T* t = As<T>(c.get())) return t;
        return nullptr;
    }
    /// Every live component of type T on this object.
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (!c->_dead)
                if (T* t = As<T>(c.get())) out.push_back(t);
        return out;
    }
    /// On this object or the nearest parent that has one.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &_transform; t; t = t->Parent())
            if (auto* c = t->GetGameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    /// On this object or any descendant, depth first. Inactive descendants are skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (auto* c = GetComponent<T>()) return c;
        for (Transform* child : _transform.Children())
            if (auto* c = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return c;
        return nullptr;
    }
    /// Every component of type T on this object and its descendants, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }

    /// The owned components, in order of addition (dead ones until the sweep).
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    /// The component as a T, or nullptr. A final class (the UI's rectangles and canvases, asked
    /// for up every parent chain many times a frame) is told by its exact type, without the
    /// cost of a failing dynamic_cast.
    template <class T>
    static T* As(Component* c) {
        if constexpr (std::is_final_v<T>) {
            return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
        } else {
            return dynamic_cast<T*>(c);
        }
    }
    friend class Transform;
    friend class Runtime;
    friend struct RuntimeInternals;
    friend class Scene;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (auto* c : GetComponents<T>()) out.push_back(c);
        for (Transform* child : _transform.Children())
            child->GetGameObject().CollectInChildren<T>(out, includeInactive);
    }
    void Attach(std::unique_ptr<Component> c);
    void DetachFromParent();
    void OnParentChanged();
    void RefreshActive(bool parentActive);

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyRequested = false;
    bool _dead = false;
    Scene* _scene;
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    std::shared_ptr<const char> _life = std::make_shared<const char>(0);
};

}  // namespace Engine
