/*
 * Keeps a body's settings on the component and carries them to its Box2D body through the
 * PhysicsWorld it is registered with. The setters for type, mass, gravity, damping and constraints
 * store the value first and then notify the world if there is one, so settings can be made before
 * a body exists. Velocity, force and sleep calls store nothing here: they look the b2Body up each
 * time, and without one they do nothing or answer zero or false.
 */
#include "platform/Rigidbody.h"

#include "platform/PhysicsWorld.h"
#include "platform/PhysicsWorldImpl.h"
#include "platform/GameTime.h"
#include "platform/Transform.h"

namespace Engine {
namespace {

// The map is keyed by non-const pointers, hence the const_cast; the key is only compared, not
// written through. Null means no world or no entry, so callers test the result before using it.
b2Body* BodyOf(PhysicsWorld* world, const Rigidbody* rb) {
    if (!world) return nullptr;
    auto& bodies = world->GetImpl().bodies;
    auto it = bodies.find(const_cast<Rigidbody*>(rb));
    return it == bodies.end() ? nullptr : it->second.body;
}

}  // namespace

PhysicsWorld& Rigidbody::World() {
    return _world ? *_world : PhysicsWorld::Instance();
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Instance().Register(this);
}

void Rigidbody::OnDisable() {
    // Leaves the world that holds the body, which makes this a no-op when _world is null.
    if (_world) _world->Unregister(this);
}

void Rigidbody::SetBodyType(BodyType type) {
    _type = type;
    if (_world) _world->BodySettingsChanged(this);
}
void Rigidbody::SetMass(float mass) {
    // Negative values and NaN end up as 0, which means "from the colliders": SetMass(-2) stores 0.
    _mass = mass > 0.0f ? mass : 0.0f;
    if (_world) _world->BodySettingsChanged(this);
}
void Rigidbody::SetUseGravity(bool use) {
    _useGravity = use;
    if (_world) _world->BodySettingsChanged(this);
}
void Rigidbody::SetGravityScale(float scale) {
    _gravityScale = scale;
    if (_world) _world->BodySettingsChanged(this);
}
void Rigidbody::SetDrag(float drag) {
    _drag = drag;
    if (_world) _world->BodySettingsChanged(this);
}
void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = drag;
    if (_world) _world->BodySettingsChanged(this);
}
void Rigidbody::SetConstraints(unsigned constraints) {
    _constraints = constraints;
    if (_world) _world->BodySettingsChanged(this);
}

float Rigidbody::Mass() const {
    if (_mass > 0.0f) return _mass;
    b2Body* body = BodyOf(_world, this);
    return body ? body->GetMass() : 0.0f;
}

Vec3 Rigidbody::Velocity() const {
    b2Body* body = BodyOf(_world, this);
    if (!body) return Vec3(0.0f);
    const b2Vec2 v = body->GetLinearVelocity();
    return Vec3(v.x, v.y, 0.0f);
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (b2Body* body = BodyOf(_world, this)) {
        body->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
        // Box2D does not wake a sleeping body for a zero velocity, so it is woken explicitly.
        body->SetAwake(true);
    }
}

float Rigidbody::AngularVelocity() const {
    b2Body* body = BodyOf(_world, this);
    return body ? body->GetAngularVelocity() : 0.0f;
}

void Rigidbody::SetAngularVelocity(float radiansPerSecond) {
    if (b2Body* body = BodyOf(_world, this)) {
        body->SetAngularVelocity(radiansPerSecond);
        body->SetAwake(true);
    }
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    b2Body* body = BodyOf(_world, this);
    if (!body) return;
    // A push through the centre of mass has no lever arm, so it moves the body without turning it.
    AddForceAtPosition(force, Vec3(body->GetWorldCenter().x, body->GetWorldCenter().y, 0.0f), mode);
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPosition, ForceMode mode) {
    b2Body* body = BodyOf(_world, this);
    if (!body || body->GetType() != b2_dynamicBody) return;
    const b2Vec2 f(force.x, force.y);
    const b2Vec2 at(worldPosition.x, worldPosition.y);
    switch (mode) {
        case ForceMode::Force:
            body->ApplyForce(f, at, true);
            break;
        case ForceMode::Acceleration:
            // Multiplying by the mass cancels it out: 3 on a body of mass 2 applies a force of 6,
            // which accelerates it by 3.
            body->ApplyForce(body->GetMass() * f, at, true);
            break;
        case ForceMode::Impulse:
            body->ApplyLinearImpulse(f, at, true);
            break;
        case ForceMode::VelocityChange:
            body->ApplyLinearImpulse(body->GetMass() * f, at, true);
            break;
    }
}

void Rigidbody::AddTorque(float torque, ForceMode mode) {
    b2Body* body = BodyOf(_world, this);
    if (!body || body->GetType() != b2_dynamicBody) return;
    switch (mode) {
        case ForceMode::Force:
            body->ApplyTorque(torque, true);
            break;
        case ForceMode::Acceleration:
            body->ApplyTorque(body->GetInertia() * torque, true);
            // Inertia plays the part that mass has for forces: with inertia 4, a torque of 0.5 is
            // applied as 2.
            break;
        case ForceMode::Impulse:
            body->ApplyAngularImpulse(torque, true);
            break;
        case ForceMode::VelocityChange:
            body->ApplyAngularImpulse(body->GetInertia() * torque, true);
            break;
    }
}

void Rigidbody::MovePosition(Vec3 worldPosition) {
    b2Body* body = BodyOf(_world, this);
    if (!body) return;
    if (body->GetType() == b2_kinematicBody) {
        const b2Vec2 d = b2Vec2(worldPosition.x, worldPosition.y) - body->GetPosition();
        // The velocity that covers the distance in one fixed step: 0.1 units with a step of 0.02
        // gives 5 units per second.
        body->SetLinearVelocity((1.0f / GameTime::FixedDeltaTime()) * d);
        body->SetAwake(true);
        return;
    }
    // Other body types are moved through the transform, which keeps its own z.
    GetTransform().SetPosition(Vec3(worldPosition.x, worldPosition.y, GetTransform().Position().z));
}

bool Rigidbody::IsSleeping() const {
    b2Body* body = BodyOf(_world, this);
    return body && !body->IsAwake();
}

void Rigidbody::WakeUp() {
    if (b2Body* body = BodyOf(_world, this)) body->SetAwake(true);
}

}  // namespace Engine
