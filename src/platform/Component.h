#pragma once
// A behaviour attached to a scene object. The runtime calls, in this order: Awake (at creation;
// every object of a loading scene is created before any Start), OnEnable, Start (before the
// component's first frame or physics update), FixedUpdate (every 0.02 s physics step), Update
// (every frame), LateUpdate (after all frame updates), OnDisable, OnDestroy; OnTriggerEnter when a
// trigger contact begins. An exception thrown from a callback ends that callback only; the runtime
// logs it and goes on.
#include <memory>

#include "platform/Routine.h"

namespace Engine {

class GameObject;
class Transform;
class Collider;

/// Bits of Component::_callbacks.
enum ComponentCallback : unsigned { kCallsFixedUpdate = 1u, kCallsUpdate = 2u, kCallsLateUpdate = 4u };

class Component {
public:
    /// Components are made by GameObject::AddComponent.
    Component() = default;
    /// Frees the component; OnDestroy has already run.
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The object the component is attached to.
    GameObject& GetGameObject() const { return *_gameObject; }
    /// The transform of that object.
    Transform& GetTransform() const;

    /// The component's own enabled flag.
    bool Enabled() const { return _enabled; }
    /// Enables or disables the component; OnEnable/OnDisable run inside this call.
    void SetEnabled(bool enabled);
    /// Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    /// True until the component or its object is actually destroyed.
    bool IsAlive() const { return !_dead; }
    /// Expires when the component is destroyed; tweens and routines watch it.
    std::weak_ptr<const char> LifeToken() const { return _life; }

    /// Starts a timed routine owned by this component; it runs at once up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops one routine started by this component.
    void StopRoutine(RoutineHandle handle);
    /// Stops every routine started by this component.
    void StopAllRoutines();

    // Engine callbacks.
    /// At creation, once; every object of a loading scene is created before any Start.
    virtual void Awake() {}
    /// Each time the component becomes enabled and active.
    virtual void OnEnable() {}
    /// Before the component's first frame or physics update, once.
    virtual void Start() {}
    /// Every 0.02 s physics step, before the physics world steps.
    virtual void FixedUpdate() {}
    /// Every frame.
    virtual void Update() {}
    /// Every frame, after all Updates and routines.
    virtual void LateUpdate() {}
    /// Each time the component stops being enabled and active.
    virtual void OnDisable() {}
    /// When the component or its object is destroyed (after OnDisable).
    virtual void OnDestroy() {}
    /// When a trigger contact with `other` begins (after the physics step).
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// When that contact ends.
    virtual void OnTriggerExit(Collider& /*other*/) {}

private:
    friend class GameObject;
    friend class Runtime;
    friend struct RuntimeInternals;
    GameObject* _gameObject = nullptr;
    std::shared_ptr<const char> _life = std::make_shared<const char>(0);
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;  // OnEnable ran and OnDisable has not yet
    bool _destroyRequested = false;
    bool _dead = false;
    int _routineCount = 0;  // routines not yet freed
    // Which per-frame callbacks the concrete class overrides (set by AddComponent), so the
    // frame loop visits only components with work to do.
    unsigned _callbacks = ~0u;
    // Place in the creation order, and in the runtime's list of what draws (-1 while not in it).
    unsigned long long _sequence = 0;
    int _drawSlot = -1;
    bool _drawsNothing = false;  // found to be no renderer the first time it was enabled
};

}  // namespace Engine
