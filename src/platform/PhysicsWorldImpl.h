#pragma once
// Internals of PhysicsWorld shared by the physics sources of this folder. Not for game code.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/PhysicsWorld.h"

namespace Engine {

struct PhysicsWorld::Impl {
    struct ColliderRecord {
        std::weak_ptr<const char> life;
        Rigidbody* attached = nullptr;
        b2Body* body = nullptr;  // the body carrying the fixtures
        bool ownsBody = false;   // a static body made for this collider alone
        int ground = -1;         // else the shared static body it sits on, if any (index in grounds)
        bool moved = false;      // has moved since it was built: kept on a body of its own
        std::vector<b2Fixture*> fixtures;
        bool dirty = true;
        int layer = 0;
        Vec2 position{0, 0};
        float angle = 0.0f;
        float z = 0.0f;  // world depth, for rays that cross the plane at an angle
        Vec3 scale{1, 1, 1};
        uint64_t stamp = 0;  // the transform's world stamp when the pose above was last compared
    };
    struct BodyRecord {
        b2Body* body = nullptr;
        Vec2 writtenPosition{0, 0};
        float writtenAngle = 0.0f;
        uint64_t stamp = 0;  // the transform's world stamp when its pose was last compared
    };
    struct ContactEvent {
        Collider* a;
        Collider* b;
        std::weak_ptr<const char> lifeA, lifeB;
        bool begin;
    };
    class Listener : public b2ContactListener {
    public:
        explicit Listener(Impl& impl) : _impl(impl) {}
        void BeginContact(b2Contact* contact) override { _impl.Record(contact, true); }
        void EndContact(b2Contact* contact) override { _impl.Record(contact, false); }

    private:
        Impl& _impl;
    };

    Impl();
    void Record(b2Contact* contact, bool begin);

    void Sync();
    Rigidbody* FindBody(const Collider* c) const;
    void EnsureBody(Rigidbody* rb);
    void DestroyBody(Rigidbody* rb);
    void BuildFixtures(Collider* c, ColliderRecord& rec);
    /// Brings one collider's shapes up to its transform and layer.
    void SyncCollider(Collider* c, ColliderRecord& rec);
    void ClearFixtures(ColliderRecord& rec);
    void ApplyMass(Rigidbody* rb);
    void ApplySettings(Rigidbody* rb);
    void AfterStep();
    void Dispatch();
    static bool Matches(const b2Fixture* f, uint16_t mask, bool hitTriggers);
    /// Every fixture whose bounds overlap the box.
    std::vector<b2Fixture*> FixturesIn(const b2AABB& box);
    static Collider* ColliderOf(const b2Fixture* f) {
        // The user data accessor is not const in this library version.
        return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
    }

    b2World world;
    Listener listener;
    std::unordered_map<Collider*, ColliderRecord> colliders;
    std::unordered_map<Rigidbody*, BodyRecord> bodies;
    std::unordered_map<const Transform*, std::vector<Collider*>> collidersOn;  // by the collider's transform
    bool incremental = false;  // a first whole pass was made: later ones follow changed transforms
    std::vector<ConstantForce*> forces;
    std::vector<ContactEvent> events;
    // Colliders without a rigidbody share a few static bodies, their shapes placed in world
    // coordinates: the physics step walks every body, and a level holds hundreds of these.
    struct Ground {
        b2Body* body = nullptr;
        int colliders = 0;
    };
    static constexpr int kCollidersPerGround = 32;
    int TakeGround();
    std::vector<Ground> grounds;
    bool attachmentsDirty = true;
    uint64_t syncedClock = 0;
    // Nearest and farthest collider depth (may be wider than the truth between syncs).
    Vec2 depthRange{
        std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity()};  // the transform change clock when Sync last compared everything
    bool stepping = false;
};

}  // namespace Engine
