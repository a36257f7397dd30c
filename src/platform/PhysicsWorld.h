#pragma once
// The physics system: a 2D rigid-body world in the x-y plane, stepped once per fixed physics
// step after the components' FixedUpdate. After each step it writes body poses to transforms and
// then hands the step's trigger contacts to components (OnTriggerEnter / OnTriggerExit on the
// collider's object and on its body's object). Queries take layer masks (PhysicsLayers bits).
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Ray.h"
#include "platform/System.h"
#include "platform/Types.h"

namespace Engine {

class Collider;
class Rigidbody;
class ConstantForce;
class GameObject;

struct RaycastHit {
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};
    float distance = 0.0f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body, or nullptr for a static collider
};

class PhysicsWorld : public System {
public:
    /// An empty world with gravity (0, -9.81); the runtime makes it through Instance.
    PhysicsWorld();
    /// Frees the world and every body in it.
    ~PhysicsWorld() override;

    /// The runtime's physics system, created on first use.
    static PhysicsWorld& Instance();

    /// The world's gravity.
    Vec2 Gravity() const;
    /// Sets the world's gravity for the following steps.
    void SetGravity(Vec2 gravity);

    /// Steps the world by dt, writes body poses to transforms, then delivers trigger contacts.
    /// Called by the runtime: must not be called from inside a trigger callback or a FixedUpdate.
    void FixedStep(float dt) override;

    /// Applies moved transforms, new bodies and changed shapes now; every query does this first.
    void SyncTransforms();

    /// Nearest collider along a ray in the x-y plane. Colliders the ray starts inside are not hit.
    bool Raycast(Vec2 origin, Vec2 direction, float maxDistance, uint16_t layerMask, RaycastHit* hit = nullptr,
                 bool hitTriggers = true);
    /// A ray in 3D, such as one cast from the camera. A ray with a z component meets each collider
    /// where it crosses the plane of that collider's object (its world z) and hits the filled
    /// shapes (circles, boxes, polygons) there; a ray without one is cast in the plane.
    bool Raycast(const Ray& ray, float maxDistance, uint16_t layerMask, RaycastHit* hit = nullptr,
                 bool hitTriggers = true);
    /// Nearest collider met by a circle swept along a direction in the x-y plane.
    bool CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, uint16_t layerMask,
                    RaycastHit* hit = nullptr, bool hitTriggers = true);
    /// The sphere cast of the game: its path is projected onto the x-y plane.
    bool SphereCast(Vec3 origin, float radius, Vec3 direction, float distance, uint16_t layerMask,
                    RaycastHit* hit = nullptr, bool hitTriggers = true);
    /// Colliders overlapping a circle.
    std::vector<Collider*> OverlapCircle(Vec2 center, float radius, uint16_t layerMask, bool hitTriggers = true);

    /// Number of physics bodies and shape pieces in the world (static colliders own a body each).
    size_t BodyCount() const;
    /// Number of shape pieces in the world.
    size_t ShapeCount() const;

    // Called by the physics components.
    /// Adds the collider's shape (on OnEnable).
    void Register(Collider* collider);
    /// Removes the collider's shape (on OnDisable).
    void Unregister(Collider* collider);
    /// Rebuilds the collider's shape after its geometry changed.
    void Rebuild(Collider* collider);
    /// Adds a body; colliders on its object and below move with it.
    void Register(Rigidbody* body);
    /// Removes a body; its colliders become static.
    void Unregister(Rigidbody* body);
    /// Applies a body's changed type, mass, drag or constraints.
    void BodySettingsChanged(Rigidbody* body);
    /// Applies the force to its body every step.
    void Register(ConstantForce* force);
    /// Stops applying the force.
    void Unregister(ConstantForce* force);
    /// The body the collider moves with, or nullptr for a static collider.
    Rigidbody* AttachedBody(const Collider* collider) const;

    struct Impl;
    /// The Box2D side, for the physics components' own files.
    Impl& GetImpl() { return *_impl; }

private:
    std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
