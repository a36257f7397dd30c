/*
 * Start measures the mass once, sets the constant lift and lays out eight rim points. Update then
 * adds the tilt force every frame and calls Puff once the current delay has run out. Puff reads
 * the body's velocity, applies an impulse at a leading rim point and draws the next delay.
 */
#include "tree/FeatherFall.h"

#include <algorithm>
#include <functional>
#include <glm/geometric.hpp>

#include "platform/BoxCollider.h"
#include "platform/ConstantForce.h"
#include "platform/EngineError.h"
#include "platform/GameObject.h"
#include "platform/GameTime.h"
#include "platform/PhysicsWorld.h"
#include "platform/Random.h"
#include "platform/Rigidbody.h"
#include "platform/Transform.h"

namespace Orvane::Maplewick::TreeComponent {

using Engine::Vec3;

namespace {
// Recurses through the active children; an inactive child drops out with its whole subtree.
float MassBelow(Engine::GameObject& obj) {
    float m = 0;
    for (auto* body : obj.GetComponents<Engine::Rigidbody>()) m += body->Mass();
    for (Engine::Transform* child : obj.GetTransform().Children())
        if (child->GetGameObject().ActiveInHierarchy()) m += MassBelow(child->GetGameObject());
    return m;
}
}  // namespace

// Computes (0, -1, 0) + u.y * u, with y * y - 1 written as -(x * x + z * z), which holds only for
// a unit vector. For u = (0.6, 0.8, 0) the result is (0.48, -0.36, 0), of length 0.6; a level
// plane gives zero.
Vec3 FeatherFall::SlideDirection(Vec3 u) {
    return {u.x * u.y, -(u.x * u.x + u.z * u.z), u.z * u.y};
}

void FeatherFall::Start() {
    _mBody = GetGameObject().GetComponent<Engine::Rigidbody>();
    _mCollider = GetGameObject().GetComponent<Engine::BoxCollider>();
    auto* constant = GetGameObject().GetComponent<Engine::ConstantForce>();
    if (!_mBody || !_mCollider || !constant)
        throw Engine::NullReferenceError("FeatherFall needs a Rigidbody, a BoxCollider and a ConstantForce");
    const Engine::Vec2 g = Engine::PhysicsWorld::Instance().Gravity();
    // The whole weight is kept because Puff scales by it; only the mFloatForce share is applied as
    // lift. Gravity (0, -10) and mass 2 keep 20 and apply 16 at 0.8.
    _mAntigravityForce = -Vec3(g.x, g.y, 0) * MassBelow(GetGameObject());
    constant->SetForce(_mAntigravityForce * mFloatForce);

    const Vec3 c = _mCollider->Center();
    const Vec3 h = _mCollider->Size() * 0.5f;
    _mEdgePoints = {c + Vec3(-h.x, 0, +h.z), c + Vec3(0, 0, +h.z), c + Vec3(+h.x, 0, +h.z), c + Vec3(+h.x, 0, 0),
                    c + Vec3(+h.x, 0, -h.z), c + Vec3(0, 0, -h.z), c + Vec3(-h.x, 0, -h.z), c + Vec3(-h.x, 0, 0)};
}

void FeatherFall::Update() {
    if (!_mBody) return;
    const Vec3 up = glm::normalize(GetTransform().Up());
    _mSlideVector = SlideDirection(up) * mSlidePower;
    _mBody->AddForce(_mSlideVector, Engine::ForceMode::Force);
    if (static_cast<float>(Engine::GameTime::Time()) > _mLastTime + _mDelay) Puff();
}

void FeatherFall::Puff() {
    const Vec3 v = _mBody->Velocity();
    const float speed = glm::length(v);
    // Leaving here keeps _mLastTime and _mDelay, so Update tries again each frame until the body
    // moves.
    if (speed < 0.001f) return;

    Engine::Transform& t = GetTransform();
    // The centre of the collider's world bounding box.
    Vec3 lo(1e30f), hi(-1e30f);
    const Vec3 c = _mCollider->Center(), h = _mCollider->Size() * 0.5f;
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) {
                const Vec3 corner = t.TransformPoint(c + Vec3(sx * h.x, sy * h.y, sz * h.z));
                lo = glm::min(lo, corner);
                hi = glm::max(hi, corner);
            }
    const Vec3 centre = (lo + hi) * 0.5f;

    const int n = static_cast<int>(_mEdgePoints.size());
    int i = Engine::Random::Range(0, n - 1);  // the last point is never drawn first
    Vec3 p = t.TransformPoint(_mEdgePoints[static_cast<size_t>(i)]);
    // Zero or less means the point does not lead the motion; index 6 then becomes (6 + 4) % 8 = 2.
    if (glm::dot(p - centre, v) <= 0) {
        // The opposite point is taken without testing it.
        i = (i + n / 2) % n;
        p = t.TransformPoint(_mEdgePoints[static_cast<size_t>(i)]);
    }
    _mLastPuffPosition = t.InverseTransformPoint(p);

    const bool upsideDown = glm::dot(glm::normalize(t.Up()), Vec3(0, -1, 0)) > 0;
    const Vec3 d = upsideDown ? Vec3(0, -1, 0) : Vec3(0, 1, 0);
    // d is the local axis nearer to world up, so a falling body is pushed up and a rising one
    // down. Falling at speed 2 with weight 20 and mPuffPower 0.05 gives k = 2 and an impulse of
    // 0.02.
    const float k = (v.y < 0 ? speed : -speed) * glm::length(_mAntigravityForce) * mPuffPower;
    _mLastPuffPower = d * k / 100.0f;
    _mBody->AddForceAtPosition(t.TransformDirection(_mLastPuffPower), p, Engine::ForceMode::Impulse);

    _mLastTime = static_cast<float>(Engine::GameTime::Time());
    _mDelay = Engine::Random::Range(mPuffDelayMin, mPuffDelayMax);
}

}  // namespace Orvane::Maplewick::TreeComponent
