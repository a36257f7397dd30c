/*
 * Registers the force with the physics world while enabled; disabling does nothing if no world is
 * found.
 */
#include "platform/ConstantForce.h"

#include "platform/PhysicsWorld.h"
#include "platform/Runtime.h"

namespace Engine {

void ConstantForce::OnEnable() {
    PhysicsWorld::Instance().Register(this);
}

void ConstantForce::OnDisable() {
    if (auto* world = Runtime::GetSystem<PhysicsWorld>()) world->Unregister(this);
}

}  // namespace Engine
