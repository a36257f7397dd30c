#pragma once
// A scene: the objects that one level (or the boot screen) consists of. The runtime keeps the
// active scene and a persistent scene holding objects that survive scene loads.
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
public:
    /// An empty scene; the runtime owns the active and the persistent one.
    Scene(std::string name, bool persistent) : _name(std::move(name)), _persistent(persistent) {}
    /// Frees the objects; the runtime has already destroyed them.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The name the scene was loaded under.
    const std::string& Name() const { return _name; }
    /// Whether this is the scene of objects kept across loads.
    bool IsPersistent() const { return _persistent; }

    /// Creates a root object in this scene.
    GameObject* CreateObject(std::string name);
    /// Objects without a parent, in creation order.
    std::vector<GameObject*> RootObjects() const;
    /// Every living object of the scene, in creation order.
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return _objects; }

private:
    friend class Runtime;
    friend struct RuntimeInternals;
    friend class GameObject;
    std::unique_ptr<GameObject> Take(GameObject* obj);
    void Put(std::unique_ptr<GameObject> obj);
    std::string _name;
    bool _persistent;
    std::vector<std::unique_ptr<GameObject>> _objects;
};

}  // namespace Engine
