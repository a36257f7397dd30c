/*
 * Moves a physics body towards a target by setting its velocity, and keeps the points it works
 * with in the plane z = zPos. Initialize must run first, because it looks up the Rigidbody and
 * sets the plane and the size. MovePosition then sets velocity and target together, and
 * FixedUpdate halts the body once it is near that target. Points with a NaN or infinite coordinate
 * are dropped before they reach the transform or the body.
 */
#include "input/InputFollower.h"
#include "core/GameNames.h"

#include <cmath>

#include "platform/CircleCollider.h"
#include "platform/GameObject.h"
#include "platform/PhysicsLayers.h"
#include "platform/Rigidbody.h"

namespace Orvane::Maplewick::Input {

namespace {
bool Finite(Engine::Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

Engine::Vec3 InputFollower::Position() const {
    const Engine::Vec3 p = GetTransform().Position();
    return {p.x, p.y, zPos};
}

void InputFollower::Initialize(float inputControllerZPos, float colliderRadius, InputController* inputController) {
    _body = GetGameObject().GetComponent<Engine::Rigidbody>();
    _inputController = inputController;
    zPos = inputControllerZPos;
    // The template's collider has radius 1, so a uniform scale of 0.3 gives a radius of 0.3.
    GetTransform().SetLocalScale(Engine::Vec3(1, 1, 1) * colliderRadius);
}

void InputFollower::SetPosition(Engine::Vec3 position) {
    if (!Finite(position)) return;
    GetTransform().SetPosition({position.x, position.y, zPos});
}

Engine::Vec3 InputFollower::FollowVelocity(Engine::Vec3 target, Engine::Vec3 position, float moveSpeed) {
    if (!Finite(target) || !Finite(position)) return Engine::Vec3(0);
    return (target - position) * moveSpeed;
}

void InputFollower::MovePosition(Engine::Vec3 position) {
    if (!Finite(position)) return;
    const Engine::Vec3 target(position.x, position.y, zPos);
    if (_body) _body->SetVelocity(FollowVelocity(target, GetTransform().Position(), moveSpeed));
    _targetPos = target;
}

void InputFollower::StopFollower() {
    if (_body) _body->SetVelocity(Engine::Vec3(0));
}

void InputFollower::FixedUpdate() {
    // Velocity set by MovePosition persists between calls, so without this check the body would
    // coast past its target.
    if (glm::distance(_targetPos, GetTransform().Position()) < kStopDistance) StopFollower();
}

Engine::Template InputFollower::MakeTemplate(float moveSpeed) {
    return Engine::Template{"InputFollower", [moveSpeed](Engine::GameObject& root) {
                                using Engine::PhysicsLayers;
                                const int layer = PhysicsLayers::Define(kLayerName);
                                const int rock = PhysicsLayers::NameToLayer(GameNames::Layers::Rock);
                                // The third argument is true for ignore, so the rock layer alone
                                // keeps colliding; followers ignore their own layer too.
                                for (int other = 0; other < PhysicsLayers::kMaxLayers; ++other)
                                    PhysicsLayers::IgnoreLayerCollision(layer, other, other != rock);
                                root.SetLayer(layer);
                                auto* body = root.AddComponent<Engine::Rigidbody>();
                                body->SetUseGravity(false);
                                body->SetConstraints(Engine::FreezeRotation | Engine::FreezePositionZ);
                                auto* collider = root.AddComponent<Engine::CircleCollider>();
                                collider->SetRadius(1.0f);
                                root.AddComponent<InputFollower>()->moveSpeed = moveSpeed;
                            }};
}

}  // namespace Orvane::Maplewick::Input
