#pragma once
// The runtime: scenes, the component lifecycle, timed routines, engine systems and the frame
// driver. One per process; tests call Reset() to start from nothing.
//
// Step(dt), in this order: input sampling, pending Starts, the physics steps owed (components'
// FixedUpdate, then systems; fixed 0.02 s of game time), pending Starts, Update, systems' Update,
// routines, LateUpdate, systems' LateUpdate, end-of-frame routines, deferred destroys, scene loads.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/System.h"
#include "platform/Template.h"

namespace Engine {

class InputSource;

using SceneBuilder = std::function<void(Scene&)>;

class Runtime {
public:
    /// Destroys every scene, object, routine and system and rewinds the clock.
    static void Reset();
    /// Runs one frame of `dt` seconds of real time (scaled by the time scale for game time).
    static void Step(float dt);

    // Scenes.
    static void RegisterScene(const std::string& name, SceneBuilder builder);
    static bool CanBeLoaded(const std::string& name);
    /// Replaces the active scene at the end of the current frame (or at once between frames
    /// when called outside Step). Returns false when no builder exists for the name.
    static bool LoadScene(const std::string& name);
    /// Loads a scene now, outside the frame loop (tests and the app's first scene).
    static bool LoadSceneNow(const std::string& name);
    /// Adds a call made at every scene load, after the old scene is gone and before the new one
    /// is built (the game puts its level statics back there). Kept across Reset.
    static void AddSceneLoadHook(void (*hook)());
    static Scene& ActiveScene();
    static Scene& PersistentScene();

    // Objects.
    static GameObject* CreateObject(std::string name);
    static GameObject* Instantiate(const Template& t, Transform* parent = nullptr);
    static GameObject* Instantiate(const Template& t, Vec3 position, Quat rotation, Transform* parent = nullptr);
    /// Deferred to the end of the frame; children and components go with the object.
    static void Destroy(GameObject* obj);
    static void Destroy(Component* c);
    static void DontDestroyOnLoad(GameObject* obj);
    /// Creation batches: components added inside a batch are woken (Awake, OnEnable) together
    /// when the outermost batch ends, in creation order.
    static void BeginBatch();
    static void EndBatch();

    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        ForEachComponent(
            [&](Component* c) {
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
            },
            includeInactive);
        return out;
    }
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        ForEachComponent(
            [&](Component* c) {
                if (!found) found = dynamic_cast<T*>(c);
            },
            includeInactive);
        return found;
    }
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
    static GameObject* Find(const std::string& name);

    // Systems.
    static void AddSystem(std::shared_ptr<System> system);
    template <class T>
    static T* GetSystem() {
        for (auto& s : Systems())
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    /// The system of type T, created and added on first use.
    template <class T>
    static T& System() {
        if (T* t = GetSystem<T>()) return *t;
        auto s = std::make_shared<T>();
        T& ref = *s;
        AddSystem(s);
        return ref;
    }

    // Input.
    static void SetInputSource(std::shared_ptr<InputSource> source);
    static InputSource* GetInputSource();

    // Routines (components call these through StartRoutine).
    static RoutineHandle StartRoutine(Component* owner, Routine routine);
    static void StopRoutine(Component* owner, RoutineHandle handle);
    static void StopAllRoutines(Component* owner);
    static int RunningRoutineCount(const Component* owner);

    /// Runs a callback, logging an exception instead of letting it leave the frame.
    static void Guard(const char* what, const std::function<void()>& fn);

    /// Number of live components (all scenes).
    static size_t ComponentCount();

    // Used by GameObject and Component.
    static void ComponentAttached(Component* c);
    static void ActiveChanged(GameObject* obj);
    static void EnabledChanged(Component* c);
    static bool InsideFrame();

private:
    static std::vector<std::shared_ptr<Engine::System>>& Systems();
    static void ForEachComponent(const std::function<void(Component*)>& fn, bool includeInactive);
};

}  // namespace Engine
