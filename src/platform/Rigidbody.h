#pragma once
// A physics body on a scene object. Dynamic bodies move under forces and gravity and write their
// pose back to the transform after every physics step; kinematic bodies move only by velocity;
// moving the transform of any body from game code teleports it before the next step. Motion is
// in the x-y plane: z components of vectors are ignored and the transform keeps its z.
#include "platform/Component.h"
#include "platform/Types.h"

namespace Engine {

class PhysicsWorld;

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

/// Freeze flags. Only the x-y plane is simulated, so z-position and x/y-rotation flags are kept
/// for the game's own reading and have no effect.
enum RigidbodyConstraints : unsigned {
    ConstraintsNone = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

class Rigidbody final : public Component {
public:
    /// Dynamic, kinematic or static.
    BodyType GetBodyType() const { return _type; }
    /// Changes the body type; applied to the physics body at once.
    void SetBodyType(BodyType type);
    /// Whether the body is kinematic.
    bool IsKinematic() const { return _type == BodyType::Kinematic; }
    /// True: kinematic; false: dynamic.
    void SetIsKinematic(bool kinematic) { SetBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

    /// Mass in kg. Unless set, it follows from the colliders' areas and densities.
    float Mass() const;
    /// Fixes the mass in kg (0: from the colliders again).
    void SetMass(float mass);
    /// Whether gravity acts on the body.
    bool UseGravity() const { return _useGravity; }
    /// Switches gravity on or off for this body.
    void SetUseGravity(bool use);
    /// Multiplier of the world's gravity for this body.
    float GravityScale() const { return _gravityScale; }
    /// Sets the multiplier of the world's gravity.
    void SetGravityScale(float scale);
    /// Linear damping.
    float Drag() const { return _drag; }
    /// Sets the linear damping.
    void SetDrag(float drag);
    /// Angular damping.
    float AngularDrag() const { return _angularDrag; }
    /// Sets the angular damping.
    void SetAngularDrag(float drag);
    /// The RigidbodyConstraints freeze flags.
    unsigned Constraints() const { return _constraints; }
    /// Sets the freeze flags (x, y position and z rotation take effect).
    void SetConstraints(unsigned constraints);

    /// Linear velocity (z is 0).
    Vec3 Velocity() const;
    /// Sets the linear velocity (x and y).
    void SetVelocity(Vec3 velocity);
    /// Radians per second about z.
    float AngularVelocity() const;
    /// Sets the angular velocity about z, radians per second.
    void SetAngularVelocity(float radiansPerSecond);

    /// Force modes: Force (N, over the next step), Impulse (N s, at once), VelocityChange,
    /// Acceleration (mass-independent force).
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// AddForce applied at a world point, which also turns the body.
    void AddForceAtPosition(Vec3 force, Vec3 worldPosition, ForceMode mode = ForceMode::Force);
    /// Adds a torque about z.
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);
    /// Kinematic: moves to the point over the next step. Dynamic: teleports.
    void MovePosition(Vec3 worldPosition);

    /// Whether the physics body is asleep.
    bool IsSleeping() const;
    /// Wakes the physics body.
    void WakeUp();

    /// Adds the body to the physics world.
    void OnEnable() override;
    /// Removes the body from the physics world.
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld& World();
    BodyType _type = BodyType::Dynamic;
    float _mass = 0.0f;  // 0: from the colliders
    bool _useGravity = true;
    float _gravityScale = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    unsigned _constraints = ConstraintsNone;
    PhysicsWorld* _world = nullptr;
};

}  // namespace Engine
