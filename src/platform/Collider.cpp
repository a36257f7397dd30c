/*
 * Keeps the physics world in step with a collider: enabling registers it, disabling unregisters
 * it, and a setter stores its value before ShapeChanged asks for a rebuild.
 */
#include "platform/Collider.h"

#include "platform/GameObject.h"
#include "platform/PhysicsWorld.h"

namespace Engine {

void Collider::SetIsTrigger(bool trigger) {
    _isTrigger = trigger;
    ShapeChanged();
}
void Collider::SetFriction(float friction) {
    _friction = friction;
    ShapeChanged();
}
void Collider::SetBounciness(float bounciness) {
    _bounciness = bounciness;
    ShapeChanged();
}
void Collider::SetDensity(float density) {
    _density = density;
    ShapeChanged();
}

bool Collider::CompareTag(const std::string& tag) const {
    return GetGameObject().CompareTag(tag);
}

Rigidbody* Collider::AttachedRigidbody() const {
    // Without a world there is no body to look up.
    return _world ? _world->AttachedBody(this) : nullptr;
}

void Collider::OnEnable() {
    PhysicsWorld::Instance().Register(this);
}

void Collider::OnDisable() {
    if (_world) _world->Unregister(this);
}

void Collider::ShapeChanged() {
    // While _world is null a setter only stores its value.
    if (_world) _world->Rebuild(this);
}

}  // namespace Engine
