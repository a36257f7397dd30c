#pragma once
// The physics body the root tip digs towards. The steering input teleports it onto a root tip
// when a drag begins and then drives it towards the finger by velocity only, so solid colliders
// stop it. It stays in one depth plane.
#include "platform/Component.h"
#include "core/GameNames.h"
#include "platform/Template.h"
#include "platform/Types.h"

namespace Engine {
class Rigidbody;
}

namespace Orvane::Maplewick::Input {

class InputController;

class InputFollower : public Engine::Component {
public:
    /// Name of the physics layer of the follower body; it meets only the rock layer.
    static constexpr const char* kLayerName = GameNames::Layers::InputFollower;
    /// Within this distance of its target the follower is stopped at every physics step.
    static constexpr float kStopDistance = 0.5f;

    float zPos = 0;
    /// Velocity gain: the body moves at (target - position) x moveSpeed.
    float moveSpeed = 10;

    /// The follower's place: node world x and y, depth zPos.
    Engine::Vec3 Position() const;
    void Initialize(float inputControllerZPos, float colliderRadius, InputController* inputController);
    /// Teleports the node to (x, y, zPos).
    void SetPosition(Engine::Vec3 position);
    /// Aims at (x, y, zPos): body velocity = (target - node position) x moveSpeed.
    void MovePosition(Engine::Vec3 position);
    void StopFollower();

    Engine::Vec3 TargetPos() const { return _targetPos; }
    Engine::Rigidbody* Body() const { return _body; }

    /// The follower's velocity for a target: zero when either point is not finite.
    static Engine::Vec3 FollowVelocity(Engine::Vec3 target, Engine::Vec3 position, float moveSpeed);
    /// A follower object: a dynamic body without gravity or spin and a circle collider of
    /// radius 1 (the follower's scale makes it the collider radius) on the follower layer.
    static Engine::Template MakeTemplate(float moveSpeed);

    void FixedUpdate() override;

private:
    Engine::Rigidbody* _body = nullptr;
    Engine::Vec3 _targetPos{0, 0, 0};
    InputController* _inputController = nullptr;
};

}  // namespace Orvane::Maplewick::Input
