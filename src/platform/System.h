#pragma once
// A system is an engine-wide service driven by the frame loop (physics, tweens, camera rig).
// Systems run after the components of the same phase.

namespace Engine {

class Scene;

class System {
public:
    virtual ~System() = default;
    /// After the components' FixedUpdate of each physics step.
    virtual void FixedStep(float /*dt*/) {}
    /// After the components' Update.
    virtual void Update(float /*dt*/) {}
    /// After the components' LateUpdate.
    virtual void LateUpdate(float /*dt*/) {}
    /// Before the objects of a scene are destroyed by a load.
    virtual void SceneUnloading(Scene& /*scene*/) {}
};

}  // namespace Engine
