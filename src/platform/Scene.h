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
    Scene(std::string name, bool persistent) : _name(std::move(name)), _persistent(persistent) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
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
