#include "platform/Runtime.h"

#include <algorithm>
#include <cassert>
#include <fmt/format.h>

#include "platform/Drawable.h"
#include "platform/GameTime.h"
#include "platform/GuardCall.h"
#include "platform/InputSource.h"
#include "platform/InputState.h"
#include "platform/LineRenderer.h"
#include "platform/Log.h"
#include "platform/MeshFilter.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleEffect.h"

namespace Engine {

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    unsigned long long id = 0;
    Routine::Handle h;
    Component* owner = nullptr;
    std::weak_ptr<const char> ownerLife;
    bool stopped = false;
    bool done = false;
    bool running = false;
    bool sleeping = false;  // waiting for a time, in the time-ordered queue instead of polled
    bool awake = false;     // in the list polled every pass
};

namespace {
struct RuntimeData {
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad", true);
    std::map<std::string, SceneBuilder> builders;
    std::vector<Component*> components;
    // The components whose class overrides each per-frame callback, in creation order.
    std::vector<Component*> fixedList, updateList, lateList;
    bool componentsDirty = false;
    // The Update pass: the place it has reached and where it ends (components added during the
    // pass wait for the next frame), moved on when a woken component is put back before them.
    size_t updateCursor = 0;
    size_t updateEnd = 0;
    bool inUpdatePass = false;
    bool updateSleepers = false;  // some listed component fell asleep this frame
    size_t killedSinceCompaction = 0;
    // Destroyed objects and components wait here until the lists that point at them are swept,
    // so nothing iterating a list ever reads freed memory.
    std::vector<std::unique_ptr<GameObject>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
    bool sweepScenes = false;
    std::vector<Component*> pendingStart;
    // Whether a pending component may have become ready to start since the last pass: disabled
    // components wait in the list for a long time and the list is looked at several times a frame.
    bool startsDue = false;
    std::vector<Component*> batchQueue;
    int batchDepth = 0;
    // Deferred destroys keep a life token: the object may be freed first by a scene unload.
    std::vector<std::pair<GameObject*, std::weak_ptr<const char>>> destroyObjects;
    std::vector<std::pair<Component*, std::weak_ptr<const char>>> destroyComponents;
    std::string pendingLoad;
    bool hasPendingLoad = false;
    std::vector<std::shared_ptr<RoutineState>> routines;  // every routine not yet freed, by start
    // The routines looked at every pass (in start order), and those waiting for a time, soonest
    // first: a routine or delayed call costs nothing per frame until it is due.
    std::vector<RoutineState*> awakeRoutines;
    struct Sleeper {
        double at;  // game time to resume at
        unsigned long long id;
        std::shared_ptr<RoutineState> routine;
    };
    std::vector<Sleeper> sleepingRoutines;  // a heap, the soonest on top, ties in start order
    std::vector<RoutineState*> woken;       // scratch
    bool routinesEnded = false;             // some routine finished or was stopped since the last free
    size_t stoppedSleepers = 0;             // freed routines still in the time queue
    unsigned long long nextRoutineId = 1;
    RoutineState* current = nullptr;
    std::vector<std::shared_ptr<System>> systems;
    std::shared_ptr<InputSource> input;
    double fixedAccumulator = 0;
    bool inFrame = false;
    std::vector<void (*)()> sceneLoadHooks;                // not cleared by Reset
    std::string loadingScene;                              // while BuildScene runs
    std::vector<void (*)(size_t (*)(size_t))> typeCaches;  // searches by type; not cleared by Reset
    std::vector<size_t> deadIndices;                       // during a sweep
    unsigned long long nextSequence = 1;
    // What draws, with the slots of those that left set to null until the next read.
    std::vector<DrawEntry> drawables;
    size_t drawableHoles = 0;
    unsigned long long drawableLastSequence = 0;  // the latest-made component that ever joined
    bool drawablesUnordered = false;
    size_t drawablesOrderedPrefix = 0;  // while unordered: the entries before the first out of turn
};

// After 255 kills an ordinary Sweep still leaves the component lists alone; the 256th lets it
// compact them.
constexpr size_t kCompactAfterKills = 256;

RuntimeData& D() {
    static RuntimeData* data = new RuntimeData();  // never destroyed: statics may outlive it
    return *data;
}

}  // namespace

struct RuntimeInternals {
    static bool RefuseInsideFrame(const char* what);
    static void CallOnEnable(Component* c);
    static void Disable(Component* c);
    static DrawEntry Classify(Component* c);
    static void DrawJoin(Component* c);
    static void DrawLeave(Component* c);
    static void CloseDrawableGaps();
    static void Wake(Component* c);
    static void RunStarts();
    template <class F>
    static void ForRunning(std::vector<Component*>& list, F&& fn);
    static void MarkDestroyRequested(GameObject* obj);
    static void KillComponent(Component* c);
    static void DestroyNow(GameObject* obj);
    static void ProcessDestroys();
    static void DropSleepers();
    static void Sweep(bool force = false);
    static void DestroyScene(Scene& scene);
    static void BuildScene(const std::string& name);
    static void ResumeRoutine(RoutineState* rs);
    static std::shared_ptr<RoutineState> Launch(Component* owner, Routine::Handle h);
    static bool ReadyToResume(RoutineState& rs, bool endOfFramePhase);
    static void ResumeRoutines(bool endOfFramePhase);
    static void Sleep(const std::shared_ptr<RoutineState>& rs);
    static void WakeDueRoutines();
    static void FreeEndedRoutines();
};
using RI = RuntimeInternals;

// Freeing objects while the frame loop walks them would leave it reading freed memory.
bool RuntimeInternals::RefuseInsideFrame(const char* what) {
    // Step sets inFrame for its whole length, so this also covers callbacks, systems and scene
    // builders that run within it.
    if (!D().inFrame) return false;
    Log::Error(fmt::format("{} refused: it must not be called from inside a frame", what));
    assert(!"LoadSceneNow and Reset must not be called from inside a frame");
    return true;
}

DrawEntry RuntimeInternals::Classify(Component* c) {
    // Once per component, when attached: the frame's collect must not test every type again.
    if (dynamic_cast<MeshRenderer*>(c)) return {c, DrawKind::Mesh, nullptr, nullptr, {}, nullptr};
    if (dynamic_cast<LineRenderer*>(c)) return {c, DrawKind::Line, nullptr, nullptr, {}, nullptr};
    if (dynamic_cast<ParticleEffect*>(c)) return {c, DrawKind::Particles, nullptr, nullptr, {}, nullptr};
    if (const auto* drawable = dynamic_cast<const Drawable*>(c))
        return {c, DrawKind::Custom, drawable, nullptr, {}, nullptr};
    return {};
}

void RuntimeInternals::DrawJoin(Component* c) {
    if (c->_drawSlot >= 0 || c->_drawsNothing) return;
    auto& d = D();
    DrawEntry entry = Classify(c);
    if (entry.kind == DrawKind::None) {
        c->_drawsNothing = true;
        return;
    }
    // Without a drawn frame (headless) nobody reads the list: its gaps are closed here too.
    if (d.drawableHoles > 64 && d.drawableHoles * 2 > d.drawables.size()) CloseDrawableGaps();
    if (c->_sequence < d.drawableLastSequence && !d.drawablesUnordered) {
        d.drawablesUnordered = true;
        d.drawablesOrderedPrefix = d.drawables.size();
    }
    d.drawableLastSequence = std::max(d.drawableLastSequence, c->_sequence);
    c->_drawSlot = static_cast<int>(d.drawables.size());
    d.drawables.push_back(entry);
}

void RuntimeInternals::DrawLeave(Component* c) {
    if (c->_drawSlot < 0) return;
    auto& d = D();
    d.drawables[static_cast<size_t>(c->_drawSlot)].component = nullptr;
    c->_drawSlot = -1;
    d.drawableHoles++;
}

void RuntimeInternals::CloseDrawableGaps() {
    auto& d = D();
    if (d.drawablesUnordered) {
        const auto prefixEnd = d.drawables.begin() + static_cast<std::ptrdiff_t>(d.drawablesOrderedPrefix);
        d.drawablesOrderedPrefix = static_cast<size_t>(
            std::count_if(d.drawables.begin(), prefixEnd, [](const DrawEntry& e) { return e.component != nullptr; }));
    }
    std::erase_if(d.drawables, [](const DrawEntry& e) { return e.component == nullptr; });
    for (size_t i = 0; i < d.drawables.size(); ++i) d.drawables[i].component->_drawSlot = static_cast<int>(i);
    d.drawableHoles = 0;
}

const std::vector<DrawEntry>& Runtime::Drawables() {
    auto& d = D();
    if (d.drawablesUnordered) {
        // The list was in creation order up to the first entry that joined out of turn: only the
        // entries from there on are sorted, then merged in (a few objects enabled again each frame
        // must not sort thousands of ground blocks).
        RI::CloseDrawableGaps();
        auto bySequence = [](const DrawEntry& a, const DrawEntry& b) {
            return a.component->_sequence < b.component->_sequence;
        };
        const auto middle = d.drawables.begin() + static_cast<std::ptrdiff_t>(d.drawablesOrderedPrefix);
        std::sort(middle, d.drawables.end(), bySequence);
        std::inplace_merge(d.drawables.begin(), middle, d.drawables.end(), bySequence);
        d.drawableHoles = 1;  // the slots are renumbered below
        d.drawablesUnordered = false;
    }
    if (d.drawableHoles > 0) RI::CloseDrawableGaps();
    return d.drawables;
}

const MeshFilter* Runtime::MeshFilterOf(const DrawEntry& entry) {
    if (entry.filter == nullptr) entry.filter = entry.component->GetGameObject().GetComponent<MeshFilter>();
    return entry.filter;
}

// Runs OnDisable after the component stopped being enabled and active (or before it dies).
void RuntimeInternals::Disable(Component* c) {
    c->_enabledCalled = false;
    DrawLeave(c);
    Runtime::Guard("OnDisable", [c] { c->OnDisable(); });
}

void RuntimeInternals::CallOnEnable(Component* c) {
    if (!c->_started) D().startsDue = true;
    DrawJoin(c);
    if (c->IsAlive() && c->Enabled() && c->GetGameObject().ActiveInHierarchy()) {
        Runtime::Guard("OnEnable", [c] { c->OnEnable(); });
    }
}

// ---- lifecycle ----------------------------------------------------------------------------

bool Runtime::InsideFrame() {
    return D().inFrame;
}

void Runtime::ComponentAttached(Component* c) {
    auto& d = D();
    c->_sequence = d.nextSequence++;
    d.components.push_back(c);
    if (c->_callbacks & kCallsFixedUpdate) d.fixedList.push_back(c);
    if (c->_callbacks & kCallsUpdate) {
        d.updateList.push_back(c);
        c->_inUpdateList = true;
    }
    if (c->_callbacks & kCallsLateUpdate) d.lateList.push_back(c);
    if (d.batchDepth > 0) {
        d.batchQueue.push_back(c);
        return;
    }
    RI::Wake(c);
}

void Runtime::BeginBatch() {
    D().batchDepth++;
}

void Runtime::EndBatch() {
    auto& d = D();
    // An EndBatch without a matching BeginBatch is ignored, which keeps the depth from going
    // negative.
    if (d.batchDepth == 0) return;
    if (--d.batchDepth > 0) return;
    // Components woken here may add more; those join the same pass.
    for (size_t i = 0; i < d.batchQueue.size(); ++i) RI::Wake(d.batchQueue[i]);
    d.batchQueue.clear();
}

void Runtime::ActiveChanged(GameObject* obj) {
    for (auto& up : obj->_components) {
        Component* c = up.get();
        if (c->_dead) continue;
        if (obj->_activeInHierarchy) {
            if (!c->_awoken) {
                if (D().batchDepth == 0) RI::Wake(c);
            } else if (c->_enabled && !c->_enabledCalled && !c->_destroyRequested) {
                c->_enabledCalled = true;
                RI::CallOnEnable(c);
            }
        } else if (c->_enabledCalled) {
            RI::Disable(c);
        }
    }
}

void Runtime::SetUpdateAsleep(Component* c, bool asleep) {
    auto& d = D();
    if (!(c->_callbacks & kCallsUpdate) || c->_dead || c->_updateAsleep == asleep) return;
    c->_updateAsleep = asleep;
    if (asleep) {
        d.updateSleepers = true;  // it leaves the list at the frame's end
        return;
    }
    if (c->_inUpdateList) return;
    auto& list = d.updateList;
    const auto at = std::lower_bound(list.begin(), list.end(), c, [](const Component* a, const Component* b) {
        return a->_sequence < b->_sequence;
    });
    const auto p = static_cast<size_t>(at - list.begin());
    list.insert(at, c);
    c->_inUpdateList = true;
    // Components added during the pass come after every older one, so its place is at most the end.
    if (d.inUpdatePass && p <= d.updateEnd) {
        ++d.updateEnd;
        if (p <= d.updateCursor) ++d.updateCursor;  // its place is passed: next frame, as before
    }
}

void Runtime::EnabledChanged(Component* c) {
    if (c->_dead || !c->_awoken) return;
    bool shouldRun = c->_enabled && c->_gameObject->_activeInHierarchy && !c->_destroyRequested;
    if (shouldRun && !c->_enabledCalled) {
        c->_enabledCalled = true;
        RI::CallOnEnable(c);
        if (!c->_started) D().pendingStart.push_back(c);
    } else if (!shouldRun && c->_enabledCalled) {
        RI::Disable(c);
    }
}

// Runs Awake once in a component's life, then OnEnable if it is still wanted, and queues it for
// Start. Calling it again is harmless, since _awoken is set before Awake runs.
void RuntimeInternals::Wake(Component* c) {
    if (c->_awoken || c->_dead) return;
    if (!c->GetGameObject().ActiveInHierarchy()) return;  // woken when first activated
    c->_awoken = true;
    Runtime::Guard("Awake", [c] { c->Awake(); });
    // Awake is game code and may have disabled or destroyed the component or deactivated its
    // object, so everything is checked again.
    if (!c->_dead && !c->_destroyRequested && c->_enabled && c->GetGameObject().ActiveInHierarchy() &&
        !c->_enabledCalled) {
        c->_enabledCalled = true;
        RI::CallOnEnable(c);
    }
    // Queued even when disabled; RunStarts keeps it in the list until it is enabled.
    D().pendingStart.push_back(c);
    D().startsDue = true;
}

// Gives each enabled component its one Start. A Start may create further components, so passes
// repeat until no new ones turn up, at most eight times; what is left then stays in the list.
void RuntimeInternals::RunStarts() {
    auto& d = D();
    if (!d.startsDue) return;
    d.startsDue = false;
    for (int pass = 0; pass < 8 && !d.pendingStart.empty(); ++pass) {
        std::vector<Component*> batch;
        // Taking the list away first lets Start add to pendingStart without disturbing the loop.
        batch.swap(d.pendingStart);
        std::vector<Component*> keep;
        for (Component* c : batch) {
            if (c->_dead || c->_destroyRequested || c->_started) continue;
            if (!c->_enabledCalled) {
                keep.push_back(c);
                continue;
            }
            // Set before the call, so a Start that fails is not tried again.
            c->_started = true;
            Runtime::Guard("Start", [c] { c->Start(); });
        }
        d.pendingStart.insert(d.pendingStart.end(), keep.begin(), keep.end());
        // Equal sizes mean that no Start added anything and the list holds only the entries just
        // put back.
        if (keep.size() == d.pendingStart.size()) break;  // only inactive ones left
    }
}

// Calls fn for the components that are started, enabled and not about to go. The size is read once
// and the list is indexed, because callbacks can attach components and make the vector grow; those
// new ones wait for a later walk.
template <class F>
void RuntimeInternals::ForRunning(std::vector<Component*>& list, F&& fn) {
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c || c->_dead || !c->_started || !c->_enabledCalled || c->_destroyRequested) continue;
        fn(c);
    }
}

// Marks the whole tree, so a later Destroy of one of its children in the same frame returns early
// and the child goes with its root. The components' own flags are untouched, so they keep running
// until ProcessDestroys.
void RuntimeInternals::MarkDestroyRequested(GameObject* obj) {
    obj->_destroyRequested = true;
    for (Transform* child : obj->GetTransform().Children()) RI::MarkDestroyRequested(&child->GetGameObject());
}

void RuntimeInternals::KillComponent(Component* c) {
    if (c->_dead) return;
    if (c->_enabledCalled) RI::Disable(c);
    RI::DrawLeave(c);
    // A drawn renderer beside it may hold it as its mesh filter.
    auto& d0 = D();
    for (auto& sibling : c->_gameObject->_components)
        if (sibling->_drawSlot >= 0) d0.drawables[static_cast<size_t>(sibling->_drawSlot)].filter = nullptr;
    if (c->_awoken) Runtime::Guard("OnDestroy", [c] { c->OnDestroy(); });
    c->_dead = true;
    c->_life.reset();
    Runtime::StopAllRoutines(c);
    auto& d = D();
    d.componentsDirty = true;
    d.killedSinceCompaction++;
    auto& bq = d.batchQueue;
    bq.erase(std::remove(bq.begin(), bq.end(), c), bq.end());
    // The pending starts skip dead components and are swept with the other lists.
}

// Runs every destruction callback of an object tree, children first; the sweep frees it.
void RuntimeInternals::DestroyNow(GameObject* obj) {
    if (obj->_dead) return;
    // Makes a Destroy of this object from one of its own callbacks return early.
    obj->_destroyRequested = true;
    // A copy, because each child detaches itself from this object while the loop runs.
    auto children = obj->GetTransform().Children();
    for (Transform* child : children) RI::DestroyNow(&child->GetGameObject());
    for (auto& c : obj->_components) RI::KillComponent(c.get());
    obj->_dead = true;
    obj->_life.reset();
    obj->DetachFromParent();
    D().sweepScenes = true;
}

// Moves dead objects out of their scenes on every call, but closes the gaps in the component lists
// and frees memory only when forced, when enough kills have piled up, or when no component is
// dead. DestroyScene forces it, so an unloaded scene does not linger.
void RuntimeInternals::Sweep(bool force) {
    auto& d = D();
    if (d.sweepScenes) {
        for (Scene* s : {d.active.get(), d.persistent.get()}) {
            if (!s) continue;
            auto& objs = s->_objects;
            // The partition is stable because Find and FindWithTag return the first match in scene
            // order.
            auto keep = std::stable_partition(objs.begin(), objs.end(), [](auto& o) { return !o->_dead; });
            for (auto it = keep; it != objs.end(); ++it) d.deadObjects.push_back(std::move(*it));
            objs.erase(keep, objs.end());
        }
        d.sweepScenes = false;
    }
    // The component lists are long and every frame kills a few effects: their gaps are closed
    // (and what they pointed at freed) once enough have piled up. Until then the lists skip the
    // dead entries and the dead stay allocated.
    if (d.componentsDirty && !force && d.killedSinceCompaction < kCompactAfterKills) return;
    if (d.componentsDirty) {
        // Searches by type drop what is about to be freed and learn where their place moves to.
        d.deadIndices.clear();
        // Compacts in place and keeps creation order, which is also the order callbacks run in.
        size_t kept = 0;
        for (size_t i = 0; i < d.components.size(); ++i) {
            if (d.components[i]->_dead)
                d.deadIndices.push_back(i);
            else
                d.components[kept++] = d.components[i];
        }
        d.components.resize(kept);
        for (auto prune : d.typeCaches)
            prune([](size_t i) {
                // The new place of index i is i less the dead entries before it: with dead indices
                // 2 and 5, index 7 moves to 5. The binary search relies on deadIndices being
                // ascending, as the loop above fills it.
                const auto& dead = D().deadIndices;
                return i - static_cast<size_t>(std::lower_bound(dead.begin(), dead.end(), i) - dead.begin());
            });
        auto dead = [](Component* c) { return c->_dead; };
        for (auto* list : {&d.fixedList, &d.updateList, &d.lateList, &d.pendingStart})
            list->erase(std::remove_if(list->begin(), list->end(), dead), list->end());
        d.componentsDirty = false;
        d.killedSinceCompaction = 0;
    }
    // Only now may memory go: the component lists hold no dead entries at this point.
    d.deadObjects.clear();
    d.deadComponents.clear();
}

void RuntimeInternals::DropSleepers() {
    auto& d = D();
    // Every 32nd frame: a component that sleeps and wakes again soon (a segment between two dig
    // points) is still in the list and needs no insertion.
    if (!d.updateSleepers || GameTime::FrameCount() % 32 != 0) return;
    d.updateSleepers = false;
    std::erase_if(d.updateList, [](Component* c) {
        if (!c->_updateAsleep || c->_dead) return false;
        c->_inUpdateList = false;
        return true;
    });
}

// Carries out the deferred destroys, components before objects. Callbacks may ask for more, which
// later passes handle, up to eight; any remainder waits for the next call.
void RuntimeInternals::ProcessDestroys() {
    auto& d = D();
    for (int pass = 0; pass < 8 && (!d.destroyObjects.empty() || !d.destroyComponents.empty()); ++pass) {
        // Emptied before the callbacks run, so new requests go into a fresh list instead of the
        // one being walked.
        auto comps = std::move(d.destroyComponents);
        d.destroyComponents.clear();
        for (auto& [c, life] : comps) {
            // The token is tested first, because c may be read only while it is alive.
            if (life.expired() || c->_dead) continue;
            RI::KillComponent(c);
            auto& list = c->_gameObject->_components;
            for (auto it = list.begin(); it != list.end(); ++it) {
                if (it->get() == c) {
                    // Ownership moves to deadComponents, since the component lists may point at it
                    // until they are compacted.
                    d.deadComponents.push_back(std::move(*it));
                    list.erase(it);
                    break;
                }
            }
        }
        auto objs = std::move(d.destroyObjects);
        d.destroyObjects.clear();
        // Objects may have been freed as children of earlier entries: check by life token.
        for (auto& [o, life] : objs)
            if (!life.expired()) RI::DestroyNow(o);
    }
    RI::Sweep();
}

void RuntimeInternals::DestroyScene(Scene& scene) {
    // Systems hear of the unloading while all the scene's objects still exist.
    for (auto& s : D().systems) Runtime::Guard("SceneUnloading", [&] { s->SceneUnloading(scene); });
    // Gathered first, since callbacks may change the scene's own list. The pointers stay valid
    // through the loop because DestroyNow frees nothing; the Sweep at the end does.
    std::vector<GameObject*> objects;
    for (auto& o : scene._objects) objects.push_back(o.get());
    for (GameObject* o : objects) {
        if (o->_dead) continue;
        // Starting from the root lets the whole tree go children first, whichever of its objects
        // comes up first.
        GameObject* root = o;
        while (root->GetTransform().Parent()) root = &root->GetTransform().Parent()->GetGameObject();
        RI::DestroyNow(root);
    }
    RI::Sweep(true);
}

void RuntimeInternals::BuildScene(const std::string& name) {
    auto& d = D();
    if (d.active) RI::DestroyScene(*d.active);
    RI::ProcessDestroys();
    d.loadingScene = name;
    for (auto hook : d.sceneLoadHooks) Runtime::Guard("scene load hook", hook);
    d.active = std::make_unique<Scene>(name, false);
    auto builder = d.builders.at(name);
    Runtime::BeginBatch();
    Runtime::Guard("scene builder", [&] { builder(*d.active); });
    Runtime::EndBatch();
    d.loadingScene.clear();
}

// ---- scenes and objects ---------------------------------------------------------------------

void Runtime::RegisterScene(const std::string& name, SceneBuilder builder) {
    D().builders[name] = std::move(builder);
}
bool Runtime::CanBeLoaded(const std::string& name) {
    return D().builders.count(name) > 0;
}

void Runtime::AddSceneLoadHook(void (*hook)()) {
    if (hook) D().sceneLoadHooks.push_back(hook);
}

const std::string& Runtime::SceneBeingLoaded() {
    return D().loadingScene;
}

// Only notes the request; Step builds the scene at the end of the frame. False means the name is
// unknown and an earlier request stands.
bool Runtime::LoadScene(const std::string& name) {
    if (!CanBeLoaded(name)) return false;
    D().pendingLoad = name;
    D().hasPendingLoad = true;
    return true;
}

bool Runtime::LoadSceneNow(const std::string& name) {
    if (RI::RefuseInsideFrame("LoadSceneNow")) return false;
    if (!CanBeLoaded(name)) return false;
    RI::BuildScene(name);
    return true;
}

Scene& Runtime::ActiveScene() {
    auto& d = D();
    // Created on demand, so objects can be made before a scene has been loaded.
    if (!d.active) d.active = std::make_unique<Scene>("Untitled", false);
    return *d.active;
}
Scene& Runtime::PersistentScene() {
    return *D().persistent;
}

GameObject* Runtime::CreateObject(std::string name) {
    return ActiveScene().CreateObject(std::move(name));
}

GameObject* Runtime::Instantiate(const Template& t, Transform* parent) {
    BeginBatch();
    GameObject* obj = CreateObject(t.name);
    if (parent) obj->GetTransform().SetParent(parent, false);
    if (t.build) Guard("template", [&] { t.build(*obj); });
    EndBatch();
    return obj;
}

// Sets the pose after the template has built the object but before the batch ends, so Awake and
// OnEnable already see the final position and rotation.
GameObject* Runtime::Instantiate(const Template& t, Vec3 position, Quat rotation, Transform* parent) {
    BeginBatch();
    GameObject* obj = CreateObject(t.name);
    if (parent) obj->GetTransform().SetParent(parent, false);
    if (t.build) Guard("template", [&] { t.build(*obj); });
    obj->GetTransform().SetPosition(position);
    obj->GetTransform().SetRotation(rotation);
    EndBatch();
    return obj;
}

// Destruction is put off to ProcessDestroys, so the object stays usable for the rest of the frame.
// Null and repeated calls are ignored.
void Runtime::Destroy(GameObject* obj) {
    if (!obj || obj->_dead || obj->_destroyRequested) return;
    RI::MarkDestroyRequested(obj);
    D().destroyObjects.emplace_back(obj, obj->LifeToken());
}

void Runtime::Destroy(Component* c) {
    if (!c || c->_dead || c->_destroyRequested) return;
    c->_destroyRequested = true;
    D().destroyComponents.emplace_back(c, c->LifeToken());
}

void Runtime::DontDestroyOnLoad(GameObject* obj) {
    if (!obj || obj->_dead) return;
    // The whole tree moves, from its root down, because a parent and child in different scenes
    // would be torn apart by the next load.
    GameObject* root = obj;
    while (root->GetTransform().Parent()) root = &root->GetTransform().Parent()->GetGameObject();
    if (root->_scene->IsPersistent()) return;
    // Collected before the first move, so the walk is finished when ownership starts to change.
    std::vector<GameObject*> tree;
    std::function<void(GameObject*)> collect = [&](GameObject* o) {
        tree.push_back(o);
        for (Transform* c : o->GetTransform().Children()) collect(&c->GetGameObject());
    };
    collect(root);
    Scene* from = root->_scene;
    for (GameObject* o : tree) {
        auto owned = from->Take(o);
        o->_scene = D().persistent.get();
        D().persistent->Put(std::move(owned));
    }
}

GameObject* Runtime::FindWithTag(const std::string& tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> Runtime::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    auto& d = D();
    // The active scene is searched first, so its objects come before persistent ones in the
    // result.
    for (Scene* s : {d.active.get(), d.persistent.get()}) {
        if (!s) continue;
        for (auto& o : s->_objects)
            if (!o->_dead && o->_activeInHierarchy && o->Tag() == tag) out.push_back(o.get());
    }
    return out;
}

GameObject* Runtime::Find(const std::string& name) {
    auto& d = D();
    for (Scene* s : {d.active.get(), d.persistent.get()}) {
        if (!s) continue;
        for (auto& o : s->_objects)
            if (!o->_dead && o->_activeInHierarchy && o->Name() == name) return o.get();
    }
    return nullptr;
}

void Runtime::RegisterTypeCache(void (*prune)(size_t (*)(size_t))) {
    D().typeCaches.push_back(prune);
}

// Visits the live components from an index on and returns where it stopped, so a caller can go on
// from there next time. Components that fn attaches lie beyond n and are left to the next scan.
// Compaction shifts these places, which the registered prune functions correct.
size_t Runtime::ScanComponents(size_t from, void (*fn)(Component*)) {
    auto& d = D();
    const size_t n = d.components.size();
    for (size_t i = from; i < n; ++i) {
        Component* c = d.components[i];
        if (c && !c->_dead) fn(c);
    }
    return n;
}

size_t Runtime::ComponentCount() {
    size_t n = 0;
    // Killed components stay listed until a compaction, so the list's size would count too many.
    for (Component* c : D().components)
        if (c && !c->_dead) ++n;
    return n;
}

// ---- systems and input ----------------------------------------------------------------------

std::vector<std::shared_ptr<System>>& Runtime::Systems() {
    return D().systems;
}
void Runtime::AddSystem(std::shared_ptr<Engine::System> system) {
    D().systems.push_back(std::move(system));
    ++_systemsVersion;
}
void Runtime::SetInputSource(std::shared_ptr<InputSource> source) {
    D().input = std::move(source);
}
InputSource* Runtime::GetInputSource() {
    return D().input.get();
}

// ---- routines -------------------------------------------------------------------------------

void RuntimeInternals::ResumeRoutine(RoutineState* rs) {
    auto& d = D();
    RoutineState* prev = d.current;
    d.current = rs;
    rs->running = true;
    rs->h.promise().wait = WaitKind::None;
    rs->h.resume();
    rs->running = false;
    d.current = prev;
    if (rs->h.done()) {
        rs->done = true;
        d.routinesEnded = true;
        if (auto err = rs->h.promise().error) {
            GuardCall("Routine failed", [&] { std::rethrow_exception(err); });
        }
    } else if (rs->h.promise().wait == WaitKind::Seconds && !rs->stopped &&
               rs->h.promise().resumeAt > GameTime::Time() + 1e-7) {
        // A wait that is due already (zero seconds: the next frame) stays in the polled list;
        // the queue is for those that would otherwise be looked at frame after frame.
        Sleep(rs->shared_from_this());
    }
}

namespace {
bool WakesLater(const RuntimeData::Sleeper& a, const RuntimeData::Sleeper& b) {
    return a.at != b.at ? a.at > b.at : a.id > b.id;
}
}  // namespace

void RuntimeInternals::Sleep(const std::shared_ptr<RoutineState>& rs) {
    auto& d = D();
    rs->sleeping = true;
    d.sleepingRoutines.push_back({rs->h.promise().resumeAt, rs->id, rs});
    std::push_heap(d.sleepingRoutines.begin(), d.sleepingRoutines.end(), WakesLater);
}

// Moves the routines whose time has come into the polled list, in start order.
void RuntimeInternals::WakeDueRoutines() {
    auto& d = D();
    auto& heap = d.sleepingRoutines;
    const long long frame = GameTime::FrameCount();
    std::vector<RuntimeData::Sleeper> notThisFrame;  // began their wait in this frame
    d.woken.clear();
    while (!heap.empty() && GameTime::Time() + 1e-7 >= heap.front().at) {
        std::pop_heap(heap.begin(), heap.end(), WakesLater);
        RuntimeData::Sleeper sleeper = std::move(heap.back());
        heap.pop_back();
        RoutineState* rs = sleeper.routine.get();
        if (!rs->h || rs->stopped || rs->done) {
            // Stopped while waiting: already freed, or freed with the others.
            if (!rs->h && d.stoppedSleepers > 0) d.stoppedSleepers--;
            rs->sleeping = false;
            continue;
        }
        if (rs->h.promise().waitFrame >= frame) {
            notThisFrame.push_back(std::move(sleeper));
            continue;
        }
        rs->sleeping = false;
        if (!rs->awake) {
            rs->awake = true;
            d.woken.push_back(rs);
        }
    }
    for (auto& rs : notThisFrame) {
        heap.push_back(std::move(rs));
        std::push_heap(heap.begin(), heap.end(), WakesLater);
    }
    if (d.woken.empty()) return;
    auto byStart = [](const RoutineState* a, const RoutineState* b) { return a->id < b->id; };
    std::sort(d.woken.begin(), d.woken.end(), byStart);
    const auto middle = static_cast<std::ptrdiff_t>(d.awakeRoutines.size());
    d.awakeRoutines.insert(d.awakeRoutines.end(), d.woken.begin(), d.woken.end());
    std::inplace_merge(d.awakeRoutines.begin(), d.awakeRoutines.begin() + middle, d.awakeRoutines.end(), byStart);
}

std::shared_ptr<RoutineState> RuntimeInternals::Launch(Component* owner, Routine::Handle h) {
    auto& d = D();
    auto rs = std::allocate_shared<RoutineState>(RoutineMemoryPool::Allocator<RoutineState>{});
    rs->id = d.nextRoutineId++;
    rs->h = h;
    rs->owner = owner;
    if (owner) {
        rs->ownerLife = owner->LifeToken();
        owner->_routineCount++;
    }
    d.routines.push_back(rs);
    rs->awake = true;
    d.awakeRoutines.push_back(rs.get());
    RI::ResumeRoutine(rs.get());
    return rs;
}

// Decides whether a wait is over in the given phase. Apart from EndOfFrame, waits end only in the
// pass after the updates, and those that store waitFrame need a later frame as well.
bool RuntimeInternals::ReadyToResume(RoutineState& rs, bool endOfFramePhase) {
    auto& p = rs.h.promise();
    long long frame = GameTime::FrameCount();
    switch (p.wait) {
        case WaitKind::EndOfFrame:
            // Needs no frame number: a pass visits each routine once, so one that waits again
            // during this pass returns in the next frame's.
            return endOfFramePhase;
        case WaitKind::None:
            return !endOfFramePhase;
        case WaitKind::NextFrame:
            return !endOfFramePhase && frame > p.waitFrame;
        case WaitKind::Seconds:
            // The small margin absorbs rounding in summed frame times: 0.99999995 already meets a
            // resume time of 1.0.
            return !endOfFramePhase && frame > p.waitFrame && GameTime::Time() + 1e-7 >= p.resumeAt;
        case WaitKind::Until:
            return !endOfFramePhase && frame > p.waitFrame && p.until && p.until();
        case WaitKind::Child:
            // A child that was stopped also releases its parent, which would otherwise wait for
            // good.
            return !endOfFramePhase && (!p.child || p.child->done || p.child->stopped);
    }
    return false;
}

void RuntimeInternals::ResumeRoutines(bool endOfFramePhase) {
    auto& d = D();
    if (!endOfFramePhase) RI::WakeDueRoutines();
    // Routines started during this pass are appended and wait for the next pass; nothing is
    // erased until the end, so indices stay valid.
    const size_t n = d.awakeRoutines.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineState* rs = d.awakeRoutines[i];
        if (rs->done || rs->stopped || rs->running || rs->sleeping) continue;
        if (rs->owner && rs->ownerLife.expired()) {
            rs->stopped = true;
            d.routinesEnded = true;
            continue;
        }
        bool ready = false;
        if (rs->h.promise().wait == WaitKind::Until)
            Runtime::Guard("WaitUntil", [&] { ready = ReadyToResume(*rs, endOfFramePhase); });
        else
            ready = ReadyToResume(*rs, endOfFramePhase);
        if (ready) RI::ResumeRoutine(rs);
    }
    // The polled list keeps the routines that still wait on something other than a time.
    std::erase_if(d.awakeRoutines, [](RoutineState* rs) {
        if (rs->running || !(rs->sleeping || rs->done || rs->stopped)) return false;
        rs->awake = false;
        return true;
    });
    RI::FreeEndedRoutines();
}

// Frees finished and stopped routines that are not on the call stack.
void RuntimeInternals::FreeEndedRoutines() {
    auto& d = D();
    if (!d.routinesEnded) return;
    d.routinesEnded = false;
    auto& list = d.routines;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&d](const std::shared_ptr<RoutineState>& rs) {
                                  if (!(rs->done || rs->stopped)) return false;
                                  if (rs->running || rs->awake) {
                                      d.routinesEnded = true;  // freed at a later pass
                                      return false;
                                  }
                                  if (rs->h) rs->h.destroy();
                                  rs->h = {};
                                  if (rs->owner && !rs->ownerLife.expired()) rs->owner->_routineCount--;
                                  if (rs->sleeping) d.stoppedSleepers++;
                                  return true;
                              }),
               list.end());
    // Stopped routines that waited for a time leave the queue once they are half of it.
    auto& heap = d.sleepingRoutines;
    if (d.stoppedSleepers * 2 > heap.size()) {
        std::erase_if(heap, [](const RuntimeData::Sleeper& s) { return !s.routine->h; });
        std::make_heap(heap.begin(), heap.end(), WakesLater);
        d.stoppedSleepers = 0;
    }
}

RoutineHandle Runtime::StartRoutine(Component* owner, Routine routine) {
    // The frame now belongs to the runtime; without Release the Routine parameter would destroy it
    // on return.
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto rs = RI::Launch(owner, h);
    return RoutineHandle{rs->id};
}

void Runtime::StopRoutine(Component* owner, RoutineHandle handle) {
    for (auto& rs : D().routines)
        if (rs->owner == owner && rs->id == handle.id && !rs->stopped) {
            rs->stopped = true;
            D().routinesEnded = true;
        }
}

void Runtime::StopAllRoutines(Component* owner) {
    if (owner && owner->_routineCount == 0) return;
    for (auto& rs : D().routines)
        if (rs->owner == owner && !rs->stopped) {
            rs->stopped = true;
            D().routinesEnded = true;
        }
}

int Runtime::RunningRoutineCount(const Component* owner) {
    if (owner && owner->_routineCount == 0) return 0;
    int n = 0;
    for (auto& rs : D().routines)
        if (rs->owner == owner && !rs->done && !rs->stopped) ++n;
    return n;
}

// Runs the child at once under the parent's owner, so killing that component stops both. The child
// is listed after its parent, so the pass that resumes it to its end has already gone by the
// parent, which continues in a later one.
void Routine::await_suspend(Handle parent) {
    auto& d = D();
    Component* owner = d.current ? d.current->owner : nullptr;
    auto child = RI::Launch(owner, Release());
    parent.promise().wait = WaitKind::Child;
    parent.promise().child = child;
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = WaitKind::Seconds;
    p.resumeAt = GameTime::Time() + seconds;
    p.waitFrame = GameTime::FrameCount();
}
void NextFrame::await_suspend(Routine::Handle h) const {
    h.promise().wait = WaitKind::NextFrame;
    h.promise().waitFrame = GameTime::FrameCount();
}
void EndOfFrame::await_suspend(Routine::Handle h) const {
    h.promise().wait = WaitKind::EndOfFrame;
}
void WaitUntil::await_suspend(Routine::Handle h) const {
    h.promise().wait = WaitKind::Until;
    h.promise().until = condition;
    h.promise().waitFrame = GameTime::FrameCount();
}

// ---- frame driver ---------------------------------------------------------------------------

void Runtime::Guard(const char* what, const std::function<void()>& fn) {
    GuardCall(what, fn);
}

void Runtime::Step(float dt) {
    auto& d = D();
    if (!(dt >= 0)) dt = 0;  // NaN or negative frame times count as zero
    d.inFrame = true;
    GameTime::_frame++;
    GameTime::_unscaledDelta = dt;
    GameTime::_unscaledTime += dt;
    GameTime::_delta = dt * GameTime::_timeScale;
    GameTime::_time += GameTime::_delta;

    InputState::BeginFrame();
    if (d.input) Guard("input", [&] { d.input->Pump(GameTime::_time); });
    InputState::EndSampling();

    RI::RunStarts();
    d.fixedAccumulator += GameTime::_delta;
    const float fixedDt = GameTime::FixedDeltaTime();
    int steps = 0;
    while (d.fixedAccumulator + 1e-6 >= fixedDt && steps < 10) {
        GameTime::_inFixed = true;
        RI::ForRunning(d.fixedList, [](Component* c) { GuardCall("FixedUpdate", [c] { c->FixedUpdate(); }); });
        for (auto& s : std::vector(d.systems)) Guard("FixedStep", [&] { s->FixedStep(fixedDt); });
        GameTime::_inFixed = false;
        d.fixedAccumulator -= fixedDt;
        ++steps;
    }
    if (steps == 10) d.fixedAccumulator = 0;  // far behind: drop the debt instead of spiralling

    RI::RunStarts();
    d.inUpdatePass = true;
    for (d.updateCursor = 0, d.updateEnd = d.updateList.size(); d.updateCursor < d.updateEnd; ++d.updateCursor) {
        Component* c = d.updateList[d.updateCursor];
        if (!c || c->_dead || !c->_started || !c->_enabledCalled || c->_destroyRequested || c->_updateAsleep) continue;
        GuardCall("Update", [c] { c->Update(); });
    }
    d.inUpdatePass = false;
    for (auto& s : std::vector(d.systems)) Guard("Update", [&] { s->Update(GameTime::_delta); });
    RI::ResumeRoutines(false);
    RI::ForRunning(d.lateList, [](Component* c) { GuardCall("LateUpdate", [c] { c->LateUpdate(); }); });
    for (auto& s : std::vector(d.systems)) Guard("LateUpdate", [&] { s->LateUpdate(GameTime::_delta); });
    RI::ResumeRoutines(true);
    RI::ProcessDestroys();
    RI::DropSleepers();
    if (d.hasPendingLoad) {
        d.hasPendingLoad = false;
        std::string name = d.pendingLoad;
        RI::BuildScene(name);
        // The frame is drawn after Step returns; a new scene's objects start now so its first
        // picture is the started scene, not one half set up.
        RI::RunStarts();
    }
    d.inFrame = false;
}

Runtime::Clock Runtime::GetClock() {
    return {GameTime::_time, GameTime::_unscaledTime, GameTime::_frame, D().fixedAccumulator, GameTime::_timeScale};
}

void Runtime::SetClock(const Clock& clock) {
    GameTime::_time = clock.time;
    GameTime::_unscaledTime = clock.unscaledTime;
    GameTime::_frame = clock.frame;
    D().fixedAccumulator = clock.fixedDebt;
    GameTime::_timeScale = clock.timeScale;
}

void Runtime::Reset() {
    if (RI::RefuseInsideFrame("Reset")) return;
    auto& d = D();
    if (d.active) RI::DestroyScene(*d.active);
    RI::DestroyScene(*d.persistent);
    RI::ProcessDestroys();
    for (auto& rs : d.routines)
        if (rs->h && !rs->running) rs->h.destroy();
    for (auto& rs : d.routines) rs->h = {};
    d.routines.clear();
    d.awakeRoutines.clear();
    d.sleepingRoutines.clear();
    d.routinesEnded = false;
    d.stoppedSleepers = 0;
    d.active.reset();
    d.builders.clear();
    d.components.clear();
    d.drawables.clear();
    d.drawableHoles = 0;
    d.drawablesUnordered = false;
    d.drawablesOrderedPrefix = 0;
    d.drawableLastSequence = 0;
    ++_componentsVersion;
    d.deadObjects.clear();
    d.deadComponents.clear();
    d.fixedList.clear();
    d.updateList.clear();
    d.lateList.clear();
    d.updateSleepers = false;
    d.inUpdatePass = false;
    d.pendingStart.clear();
    d.startsDue = false;
    d.componentsDirty = false;
    d.killedSinceCompaction = 0;
    d.batchQueue.clear();
    d.batchDepth = 0;
    d.destroyObjects.clear();
    d.destroyComponents.clear();
    d.hasPendingLoad = false;
    d.systems.clear();
    ++_systemsVersion;
    d.input.reset();
    d.fixedAccumulator = 0;
    d.inFrame = false;
    GameTime::_time = 0;
    GameTime::_unscaledTime = 0;
    GameTime::_delta = 0;
    GameTime::_unscaledDelta = 0;
    GameTime::_timeScale = 1;
    GameTime::_frame = 0;
    InputState::Reset();
}

}  // namespace Engine
