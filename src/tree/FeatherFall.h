#pragma once
// Makes a light, flat object (a leaf) fall like a feather under the physics world: a constant
// upward force cancels most of its weight, it slides sideways along its own tilt, and every
// 0.2 to 0.3 s a small impulse at the rim edge that leads the motion tips it back, so it sways
// as it sinks. Needs a Rigidbody, a BoxCollider (the flat shape) and a ConstantForce on its
// object; it acts from its first frame on, and a body held kinematic simply does not move.
#include <array>

#include "platform/Component.h"
#include "platform/Types.h"

namespace Engine {
class Rigidbody;
class BoxCollider;
}  // namespace Engine

namespace Orvane::Maplewick::TreeComponent {

class FeatherFall : public Engine::Component {
public:
    /// Fraction of the object's weight cancelled by the constant upward force.
    float mFloatForce = 0.8f;
    /// Scale of the sideways slide force.
    float mSlidePower = 0.2f;
    /// Scale of the puff impulses.
    float mPuffPower = 0.05f;
    /// Shortest and longest time between puffs, seconds.
    float mPuffDelayMin = 0.2f;
    float mPuffDelayMax = 0.3f;

    void Start() override;
    void Update() override;

    /// The slide force of the last frame, and the local point and impulse of the last puff.
    Engine::Vec3 SlideVector() const { return _mSlideVector; }
    Engine::Vec3 LastPuffPosition() const { return _mLastPuffPosition; }
    Engine::Vec3 LastPuffPower() const { return _mLastPuffPower; }
    Engine::Vec3 AntigravityForce() const { return _mAntigravityForce; }
    /// The rim points, in the object's local space; i and (i + 4) mod 8 are opposite.
    const std::array<Engine::Vec3, 8>& EdgePoints() const { return _mEdgePoints; }

    /// The downward direction with its part along `up` removed: down the slope of the plane
    /// whose normal is `up`, as long as the sine of its tilt.
    static Engine::Vec3 SlideDirection(Engine::Vec3 up);

private:
    void Puff();

    Engine::Rigidbody* _mBody = nullptr;
    Engine::BoxCollider* _mCollider = nullptr;
    Engine::Vec3 _mAntigravityForce{0, 0, 0};
    float _mLastTime = 0;
    float _mDelay = 0;
    std::array<Engine::Vec3, 8> _mEdgePoints{};
    Engine::Vec3 _mSlideVector{0, 0, 0};
    Engine::Vec3 _mLastPuffPosition{0, 0, 0};
    Engine::Vec3 _mLastPuffPower{0, 0, 0};
};

}  // namespace Orvane::Maplewick::TreeComponent
