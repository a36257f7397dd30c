#pragma once
// Base of the physics shapes attached to a scene object. A collider moves with the Rigidbody on
// its object or its nearest parent; without one it is static and follows its transform.
// Trigger colliders never block; their contacts reach components as OnTriggerEnter/Exit after
// the physics step, never from inside it, so handlers may create and destroy objects freely.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Types.h"

namespace Engine {

class Rigidbody;
class PhysicsWorld;

/// A collider's shape in its object's local space, before the object's scale.
struct ColliderShape {
    enum class Kind { Circle, Polygon, Edges };
    Kind kind = Kind::Circle;
    Vec2 center{0, 0};         // Circle
    float radius = 0.5f;       // Circle
    std::vector<Vec2> points;  // Polygon outline (either winding, may be concave) or Edges polyline
};

class Collider : public Component {
public:
    /// Whether the collider reports contacts instead of colliding.
    bool IsTrigger() const { return _isTrigger; }
    /// Makes the collider a trigger or a solid shape; the shape is rebuilt now.
    void SetIsTrigger(bool trigger);
    /// Friction coefficient.
    float Friction() const { return _friction; }
    /// Sets the friction coefficient.
    void SetFriction(float friction);
    /// Restitution 0..1.
    float Bounciness() const { return _bounciness; }
    /// Sets the restitution.
    void SetBounciness(float bounciness);
    /// Mass per unit area on a dynamic body (the body's own mass setting wins when set).
    float Density() const { return _density; }
    /// Sets the mass per unit area.
    void SetDensity(float density);

    /// Whether the collider's scene object carries the tag.
    bool CompareTag(const std::string& tag) const;

    /// The body this collider moves with, or nullptr when it is static.
    Rigidbody* AttachedRigidbody() const;

    /// The shape in local space.
    virtual ColliderShape Shape() const = 0;

    /// Adds the shape to the physics world.
    void OnEnable() override;
    /// Removes the shape from the physics world.
    void OnDisable() override;

protected:
    /// Subclasses call this after a shape parameter changed; the physics shape is rebuilt now.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    bool _isTrigger = false;
    float _friction = 0.4f;
    float _bounciness = 0.0f;
    float _density = 1.0f;
    PhysicsWorld* _world = nullptr;
};

}  // namespace Engine
