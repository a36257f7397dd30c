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
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    /// True until the component or its object is actually destroyed.
    bool IsAlive() const { return !_dead; }
    /// Expires when the component is destroyed; tweens and routines watch it.
    std::weak_ptr<const char> LifeToken() const { return _life; }

    /// Starts a timed routine owned by this component; it runs at once up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Engine callbacks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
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
};

}  // namespace Engine
