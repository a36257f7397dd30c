#pragma once
// The runtime: scenes, the component lifecycle, timed routines, engine systems and the frame
// driver. One per process; tests call Reset() to start from nothing.
//
// Step(dt), in this order: input sampling, pending Starts, the physics steps owed (components'
// FixedUpdate, then systems; fixed 0.02 s of game time), pending Starts, Update, systems' Update,
// routines, LateUpdate, systems' LateUpdate, end-of-frame routines, deferred destroys, scene loads.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/System.h"
#include "platform/Template.h"

namespace Engine {

class InputSource;
class Drawable;
class MeshFilter;
struct MeshDrawCache;

/// What a component draws, worked out once when it is attached.
enum class DrawKind : unsigned char { None, Mesh, Line, Particles, Custom };

/// A component that draws while it is enabled and its object active.
struct DrawEntry {
    Component* component = nullptr;
    DrawKind kind = DrawKind::None;
    const Drawable* custom = nullptr;  ///< the component as a Drawable, for DrawKind::Custom
    /// A mesh renderer's filter once looked up; cleared when a component of its object dies.
    mutable const MeshFilter* filter = nullptr;
    /// The collector's note of the drawn mesh's local bounds and of the mesh they were taken
    /// from (its version, vertex storage and count), so that an unchanged mesh is not walked
    /// again every frame.
    struct Bounds {
        const void* mesh = nullptr;
        const void* data = nullptr;
        std::size_t count = 0;
        unsigned version = 0;
        float lo[3] = {0, 0, 0};
        float hi[3] = {0, 0, 0};
        /// The renderer's local-to-world matrix and the world box of the local bounds, taken at
        /// this world stamp of its transform (0: not yet).
        std::uint64_t worldStamp = 0;
        Mat4 toWorld{1.0f};
        Vec3 worldLo{0.0f};
        Vec3 worldHi{0.0f};
    };
    mutable Bounds bounds;
    /// What the collector last made of a mesh on screen (its coloured, layered items), kept
    /// while the mesh, its pose and its material stay the same.
    mutable std::shared_ptr<MeshDrawCache> drawn;
};

using SceneBuilder = std::function<void(Scene&)>;

class Runtime {
public:
    /// Destroys every scene, object, routine and system and rewinds the clock.
    /// Must not be called from inside a frame (a callback, routine or tween): it is refused,
    /// with an assertion in debug builds and a logged error otherwise.
    static void Reset();
    /// Runs one frame of `dt` seconds of real time (scaled by the time scale for game time).
    /// Must not be called from inside a frame (callbacks, routines, tweens, delayed calls).
    static void Step(float dt);

    // Scenes.
    /// Registers (or replaces) the builder that fills the scene of that name when it loads.
    static void RegisterScene(const std::string& name, SceneBuilder builder);
    /// Whether a builder is registered under the name.
    static bool CanBeLoaded(const std::string& name);
    /// Asks for the scene to replace the active one; the load happens at the end of the current
    /// frame, or of the next frame when called between frames. A later request in the same frame
    /// wins. Returns false (and changes nothing) when no builder exists for the name.
    static bool LoadScene(const std::string& name);
    /// Replaces the active scene at once (tests and the app's first scene).
    /// Must not be called from inside a frame: it would free objects the frame loop is walking,
    /// so it is refused there (assertion in debug builds, logged error and false otherwise).
    static bool LoadSceneNow(const std::string& name);
    /// Adds a call made at every scene load, after the old scene is gone and before the new one
    /// is built (the game puts its level statics back there). Kept across Reset.
    static void AddSceneLoadHook(void (*hook)());
    /// The name of the scene being built, while its load hooks and builder run; "" otherwise.
    static const std::string& SceneBeingLoaded();
    /// The scene new objects go to (an empty "Untitled" one before any load).
    static Scene& ActiveScene();
    /// The scene whose objects survive scene loads.
    static Scene& PersistentScene();

    // Objects.
    /// Creates an empty object at the origin in the active scene.
    static GameObject* CreateObject(std::string name);
    /// Builds a copy of the template under `parent`; its components wake together at the end.
    static GameObject* Instantiate(const Template& t, Transform* parent = nullptr);
    /// As above, then places the copy at a world position and rotation.
    static GameObject* Instantiate(const Template& t, Vec3 position, Quat rotation, Transform* parent = nullptr);
    /// Deferred to the end of the frame; children and components go with the object.
    static void Destroy(GameObject* obj);
    /// Removes one component at the end of the frame.
    static void Destroy(Component* c);
    /// Moves the object's whole tree (from its root) into the persistent scene.
    static void DontDestroyOnLoad(GameObject* obj);
    /// Creation batches: components added inside a batch are woken (Awake, OnEnable) together
    /// when the outermost batch ends, in creation order.
    static void BeginBatch();
    /// Ends a batch begun with BeginBatch.
    static void EndBatch();

    /// Every live component of type T, in creation order (inactive objects only when asked).
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        const std::vector<T*>& all = AllOfType<T>();
        std::vector<T*> out;
        out.reserve(all.size());
        for (T* t : all)
            if (t->IsAlive() && (includeInactive || t->GetGameObject().ActiveInHierarchy())) out.push_back(t);
        return out;
    }
    /// The first live component of type T, or nullptr.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        for (T* t : AllOfType<T>())
            if (t->IsAlive() && (includeInactive || t->GetGameObject().ActiveInHierarchy())) return t;
        return nullptr;
    }
    /// The first active object with the tag, or nullptr.
    static GameObject* FindWithTag(const std::string& tag);
    /// Every active object with the tag, active scene first.
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
    /// The first active object with the name, or nullptr.
    static GameObject* Find(const std::string& name);

    // Systems.
    /// Adds an engine system; it is called every physics step and frame until Reset.
    static void AddSystem(std::shared_ptr<System> system);
    /// The added system of type T, or nullptr.
    template <class T>
    static T* GetSystem() {
        // Asked for many times a frame; the answer only changes when systems come or go.
        static uint64_t seen = 0;
        static T* found = nullptr;
        if (seen != _systemsVersion) {
            found = nullptr;
            for (auto& s : Systems())
                if (auto* t = dynamic_cast<T*>(s.get())) {
                    found = t;
                    break;
                }
            seen = _systemsVersion;
        }
        return found;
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

    // Clock.
    /// The game's clocks and the physics steps' debt: what a recorded level starts from.
    struct Clock {
        double time = 0;
        double unscaledTime = 0;
        long long frame = 0;
        double fixedDebt = 0;  ///< game time not yet stepped by physics
        float timeScale = 1;
        bool operator==(const Clock&) const = default;
    };
    static Clock GetClock();
    /// Puts the clocks back as they were (a replayed level starts where its recording did).
    /// Meant for a scene load hook; the current frame's delta stays as it is.
    static void SetClock(const Clock& clock);

    // Input.
    /// The source sampled at the start of every frame (window, scripted input).
    static void SetInputSource(std::shared_ptr<InputSource> source);
    /// The current input source, or nullptr.
    static InputSource* GetInputSource();

    // Routines (components call these through StartRoutine).
    /// Starts a routine owned by `owner`; it runs at once up to its first wait.
    static RoutineHandle StartRoutine(Component* owner, Routine routine);
    /// Stops one routine of the owner; it is freed after the current routine pass.
    static void StopRoutine(Component* owner, RoutineHandle handle);
    /// Stops every routine of the owner.
    static void StopAllRoutines(Component* owner);
    /// Routines of the owner that have neither finished nor been stopped.
    static int RunningRoutineCount(const Component* owner);

    /// Runs a callback, logging an exception instead of letting it leave the frame.
    static void Guard(const char* what, const std::function<void()>& fn);

    /// Number of live components (all scenes).
    static size_t ComponentCount();

    /// Every drawing component (mesh, line and particle renderers, Drawables) that is enabled on
    /// an active object, in creation order. Components join when they are enabled and leave when
    /// they are disabled, hidden with their object or destroyed, so a frame's collect walks what
    /// draws and nothing else.
    static const std::vector<DrawEntry>& Drawables();
    /// The live mesh filter on a drawn mesh renderer's object, or nullptr; looked up once.
    static const MeshFilter* MeshFilterOf(const DrawEntry& entry);

    // Used by GameObject and Component.
    /// Records a new component and wakes it (or queues it inside a batch).
    static void ComponentAttached(Component* c);
    /// Runs OnEnable or OnDisable for the object's components after its activity changed.
    static void ActiveChanged(GameObject* obj);
    /// Takes a component out of the frame's Update or puts it back (Component::SleepUpdate).
    static void SetUpdateAsleep(Component* c, bool asleep);
    /// Runs OnEnable or OnDisable after the component's enabled flag changed.
    static void EnabledChanged(Component* c);
    /// True while Step runs (inside callbacks, routines, tweens and the scene load at its end).
    static bool InsideFrame();

private:
    static std::vector<std::shared_ptr<Engine::System>>& Systems();
    /// Every component of type T, active or not, in creation order, killed ones included until
    /// the sweep that frees them (callers skip those). Kept per type: new components are looked
    /// at once, since searches by type run every frame and a scene holds thousands of them.
    template <class T>
    static const std::vector<T*>& AllOfType() {
        TypeCache<T>& cache = CacheOf<T>();
        if (!cache.registered) {
            cache.registered = true;
            RegisterTypeCache(&PruneTypeCache<T>);
        }
        if (cache.version != _componentsVersion) {
            cache.all.clear();
            cache.scanned = 0;
            cache.version = _componentsVersion;
        }
        cache.scanned = ScanComponents(cache.scanned, [](Component* c) {
            // Whether a component is a T depends on its dynamic type alone, so each type is cast
            // once: most new components (segments, renderers, particles) are not, and a failed
            // dynamic_cast walks the whole hierarchy comparing names.
            TypeCache<T>& tc = CacheOf<T>();
            const std::type_info* kind = &typeid(*c);
            auto known = tc.isT.find(kind);
            if (known == tc.isT.end()) known = tc.isT.emplace(kind, dynamic_cast<T*>(c) != nullptr).first;
            if (known->second) tc.all.push_back(dynamic_cast<T*>(c));
        });
        return cache.all;
    }
    template <class T>
    struct TypeCache {
        uint64_t version = 0;
        size_t scanned = 0;  // components[0, scanned) have been looked at
        std::vector<T*> all;
        bool registered = false;
        std::unordered_map<const std::type_info*, bool> isT;  // by dynamic type; kept across resets
    };
    template <class T>
    static TypeCache<T>& CacheOf() {
        static TypeCache<T> cache;
        return cache;
    }
    /// Run by the sweep before it frees killed components and closes the gaps they leave in the
    /// list: drops them from the cache and moves the scanned mark to where it lands.
    template <class T>
    static void PruneTypeCache(size_t (*indexAfterSweep)(size_t)) {
        TypeCache<T>& cache = CacheOf<T>();
        if (cache.version != _componentsVersion) return;  // gathered afresh on its next use
        std::erase_if(cache.all, [](T* t) { return !t->IsAlive(); });
        cache.scanned = indexAfterSweep(cache.scanned);
    }
    static void RegisterTypeCache(void (*prune)(size_t (*)(size_t)));
    /// Calls fn for every live component from index `from` of the creation-ordered list on;
    /// returns the list's length.
    static size_t ScanComponents(size_t from, void (*fn)(Component*));
    // Both start at 1 so that a cache that has never looked (0) is out of date. The
    // components' one moves on when the whole list is dropped (Reset).
    static inline uint64_t _componentsVersion = 1;
    static inline uint64_t _systemsVersion = 1;
    friend struct RuntimeInternals;
};

}  // namespace Engine
