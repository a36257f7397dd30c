/*
 * Runs 2D physics for game objects on Box2D and answers ray, sweep and overlap queries. A collider
 * becomes fixtures on its rigidbody's body, on a shared static ground body, or on a static body of
 * its own. Sync carries changed transforms, layers and attachments into Box2D before a step or
 * query; after a step, AfterStep writes moved bodies back to their transforms and Dispatch hands
 * out the trigger contacts queued so far. The last written pose in each body's record is what lets
 * Sync tell a move made by game code from the simulation's own.
 */
#include "platform/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <tuple>

#include "platform/Collider.h"
#include "platform/ConstantForce.h"
#include "platform/GameObject.h"
#include "platform/PhysicsLayers.h"
#include "platform/PhysicsWorldImpl.h"
#include "platform/Rigidbody.h"
#include "platform/Runtime.h"

namespace Engine {
namespace {

// In world units for positions and radians for angles. Smaller differences count as no move, so
// rounding between transform and body is not mistaken for one.
constexpr float kPoseEpsilon = 1e-6f;
// Outline points nearer than this to the last kept one are dropped before segments are made.
constexpr float kMinEdgeLength = 2.0f * b2_linearSlop;

b2Vec2 ToB2(Vec2 v) {
    return b2Vec2(v.x, v.y);
}
Vec2 FromB2(const b2Vec2& v) {
    return Vec2(v.x, v.y);
}

// Angle of a rotation about z: the direction the object's x axis points to in the plane.
float PlaneAngle(const Quat& q) {
    const Vec3 x = q * Vec3(1, 0, 0);
    return std::atan2(x.y, x.x);
}

void ReadPose(const Transform& t, Vec2& position, float& angle) {
    const Vec3 p = t.Position();
    position = Vec2(p.x, p.y);
    angle = PlaneAngle(t.Rotation());
}

// Angles are compared as plain numbers without wrapping, so two that lie a full turn apart count
// as different.
bool PoseDiffers(Vec2 a, float angleA, Vec2 b, float angleB) {
    return std::fabs(a.x - b.x) > kPoseEpsilon || std::fabs(a.y - b.y) > kPoseEpsilon ||
           std::fabs(angleA - angleB) > kPoseEpsilon;
}

bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Shoelace sum: twice the signed area, positive when the points run counter-clockwise. The unit
// square (0,0), (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0 = 2.
double Area2(const std::vector<Vec2>& p) {
    double s = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % p.size()];
        s += double(a.x) * b.y - double(b.x) * a.y;
    }
    return s;
}

// Expects counter-clockwise points, where a right turn gives a negative cross product; straight
// runs give 0 and pass. In (0,0), (2,0), (2,2), (1,0.5) the last corner gives 0.5 - 1.5 = -1, so
// the outline is not convex.
bool IsConvex(const std::vector<Vec2>& p) {
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) < 0) return false;
    }
    return true;
}

// The physics library turns slivers it cannot use into a unit box; leave them out instead.
bool UsablePiece(const std::vector<Vec2>& piece) {
    // Area2 is twice the area, so this drops pieces smaller than two squared slops.
    if (std::fabs(Area2(piece)) < 4.0 * b2_linearSlop * b2_linearSlop) return false;
    for (size_t i = 0; i < piece.size(); ++i)
        for (size_t j = i + 1; j < piece.size(); ++j)
            if (glm::distance(piece[i], piece[j]) <= b2_linearSlop) return false;
    return true;
}

// Splits a counter-clockwise simple outline into triangles by ear clipping.
std::vector<std::vector<Vec2>> Triangles(std::vector<Vec2> p) {
    std::vector<std::vector<Vec2>> out;
    auto cross = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    // Each pass either removes a point or ends the loop, so this count is only a backstop.
    size_t guard = p.size() * p.size() + 8;
    while (p.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (size_t i = 0; i < p.size(); ++i) {
            const size_t ia = (i + p.size() - 1) % p.size(), ic = (i + 1) % p.size();
            const Vec2 a = p[ia], b = p[i], c = p[ic];
            // At a straight or inward corner the triangle would be empty or lie outside the
            // outline, so it cannot be cut off.
            if (cross(a, b, c) <= 0) continue;
            bool inside = false;
            for (size_t k = 0; k < p.size() && !inside; ++k) {
                if (k == ia || k == i || k == ic) continue;
                // Only points strictly inside block the ear; one on its border, such as where the
                // outline touches itself, does not.
                inside = cross(a, b, p[k]) > 0 && cross(b, c, p[k]) > 0 && cross(c, a, p[k]) > 0;
            }
            if (inside) continue;
            out.push_back({a, b, c});
            p.erase(p.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        // With no ear left, as can happen when an outline crosses itself, the triangles cut so far
        // are kept and the remainder is left out.
        if (!clipped) break;
    }
    if (p.size() == 3) out.push_back(p);
    return out;
}

}  // namespace

// ---- Impl -----------------------------------------------------------------------------------

PhysicsWorld::Impl::Impl() : world(b2Vec2(0.0f, -9.81f)), listener(*this) {
    // Box2D keeps only this pointer, so the listener has to live as long as the world; both are
    // members of Impl.
    world.SetContactListener(&listener);
}

void PhysicsWorld::Impl::Record(b2Contact* contact, bool begin) {
    Collider* a = ColliderOf(contact->GetFixtureA());
    Collider* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    // Only trigger contacts are handed on; a collider made of several pieces reports one pair
    // per piece, so repeated pairs within a step are folded at dispatch.
    if (!contact->GetFixtureA()->IsSensor() && !contact->GetFixtureB()->IsSensor()) return;
    // Queued rather than delivered, because the Box2D world is locked during contact callbacks and
    // game code may want to create or destroy bodies. The life tokens let Dispatch notice a
    // collider that has died in the meantime.
    events.push_back({a, b, a->LifeToken(), b->LifeToken(), begin});
}

// Broad-phase lookup by bounding box: Box2D compares slightly enlarged boxes, so a fixture
// returned here may still miss the area and callers must test its real shape. Returning true from
// the callback keeps the search going.
std::vector<b2Fixture*> PhysicsWorld::Impl::FixturesIn(const b2AABB& box) {
    struct Query : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            found.push_back(f);
            return true;
        }
    } query;
    world.QueryAABB(&query, box);
    return std::move(query.found);
}

// Queries look at the fixture's category bit only; which layers collide with each other plays no
// part here.
bool PhysicsWorld::Impl::Matches(const b2Fixture* f, uint16_t mask, bool hitTriggers) {
    if (!hitTriggers && f->IsSensor()) return false;
    return (f->GetFilterData().categoryBits & mask) != 0;
}

// Creates the Box2D body for a registered rigidbody. Nothing happens if there is no record or the
// body already exists, so it can be called again freely.
void PhysicsWorld::Impl::EnsureBody(Rigidbody* rb) {
    auto it = bodies.find(rb);
    if (it == bodies.end() || it->second.body) return;
    BodyRecord& rec = it->second;
    b2BodyDef def;
    // The starting pose is recorded as already written, so the next Sync moves the body only if
    // the transform has changed since.
    ReadPose(rb->GetTransform(), rec.writtenPosition, rec.writtenAngle);
    def.position = ToB2(rec.writtenPosition);
    def.angle = rec.writtenAngle;
    def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
    rec.body = world.CreateBody(&def);
    ApplySettings(rb);
    attachmentsDirty = true;
}

// The rigidbody must have a record, since `at` throws without one; a record that has no body yet
// is skipped.
void PhysicsWorld::Impl::ApplySettings(Rigidbody* rb) {
    b2Body* body = bodies.at(rb).body;
    if (!body) return;
    switch (rb->_type) {
        case BodyType::Dynamic:
            body->SetType(b2_dynamicBody);
            break;
        case BodyType::Kinematic:
            body->SetType(b2_kinematicBody);
            break;
        case BodyType::Static:
            body->SetType(b2_staticBody);
            break;
    }
    body->SetGravityScale(rb->_useGravity ? rb->_gravityScale : 0.0f);
    body->SetLinearDamping(rb->_drag);
    body->SetAngularDamping(rb->_angularDrag);
    body->SetFixedRotation((rb->_constraints & FreezeRotationZ) != 0);
    // Mass comes after type and rotation lock: changing either makes Box2D recompute the mass from
    // the fixtures, and ApplyMass acts on dynamic bodies only.
    ApplyMass(rb);
    // A sleeping body would otherwise not react to the new settings until something touched it.
    body->SetAwake(true);
}

// Scales the mass Box2D derives from fixture densities to the rigidbody's own, with the rotational
// inertia in proportion and the centre unchanged. Fixtures of mass 2 and inertia 1 under a _mass
// of 6 give a scale of 3, so mass 6 and inertia 3. A _mass of 0 or less keeps the density-based
// values.
void PhysicsWorld::Impl::ApplyMass(Rigidbody* rb) {
    b2Body* body = bodies.at(rb).body;
    if (!body || body->GetType() != b2_dynamicBody) return;
    body->ResetMassData();
    if (rb->_mass > 0.0f) {
        b2MassData md;
        body->GetMassData(&md);
        const float scale = md.mass > 0.0f ? rb->_mass / md.mass : 1.0f;
        // Without mass from fixtures there is no inertia to scale, so a tenth of the mass stands
        // in for it.
        md.I = md.mass > 0.0f ? md.I * scale : rb->_mass * 0.1f;
        md.mass = rb->_mass;
        body->SetMassData(&md);
    }
}

void PhysicsWorld::Impl::DestroyBody(Rigidbody* rb) {
    auto it = bodies.find(rb);
    if (it == bodies.end()) return;
    if (b2Body* body = it->second.body) {
        // The records must drop their pointers before the body goes, or a later ClearFixtures
        // would touch freed fixtures. Left dirty and unattached, these colliders are rebuilt by
        // the next Sync, on a rigidbody further up or as static shapes.
        for (auto& [c, rec] : colliders) {
            if (rec.body == body) {
                rec.fixtures.clear();  // freed with the body
                rec.body = nullptr;
                rec.ownsBody = false;
                rec.attached = nullptr;
                rec.dirty = true;
            }
        }
        world.DestroyBody(body);
    }
    bodies.erase(it);
    attachmentsDirty = true;
}

// Returns the record to having no fixtures and no body. Removing fixtures from a rigidbody's body
// makes Box2D recompute its mass, so BuildFixtures and Unregister call ApplyMass afterwards.
void PhysicsWorld::Impl::ClearFixtures(ColliderRecord& rec) {
    if (rec.body) {
        if (rec.ownsBody) {
            // Destroying the body frees its fixtures too.
            world.DestroyBody(rec.body);
        } else {
            // Newest first: the body's list starts with its newest fixtures, so each is found at once.
            for (auto f = rec.fixtures.rbegin(); f != rec.fixtures.rend(); ++f) rec.body->DestroyFixture(*f);
        }
    }
    // The place on the shared ground is given back for TakeGround to hand out again; the ground
    // body itself stays.
    if (rec.ground >= 0) grounds[static_cast<size_t>(rec.ground)].colliders--;
    rec.fixtures.clear();
    rec.body = nullptr;
    rec.ownsBody = false;
    rec.ground = -1;
}

// Returns an index rather than a pointer, because `grounds` may move its elements as it grows.
// Box2D walks a body's fixture list to destroy one, so the limit on colliders per ground keeps
// that walk short.
int PhysicsWorld::Impl::TakeGround() {
    for (size_t i = 0; i < grounds.size(); ++i)
        if (grounds[i].colliders < kCollidersPerGround) {
            grounds[i].colliders++;
            return static_cast<int>(i);
        }
    // The new ground stays at the origin without rotation, so its own frame is the world frame and
    // BuildFixtures can give it world points.
    b2BodyDef def;
    def.type = b2_staticBody;
    grounds.push_back({world.CreateBody(&def), 1});
    return static_cast<int>(grounds.size() - 1);
}

// Rebuilds a collider's fixtures from scratch: chooses the body that carries them, converts the
// shape's points to that body's frame and adds a fixture per circle, convex piece or segment. A
// shape with no usable geometry leaves the collider registered without fixtures.
void PhysicsWorld::Impl::BuildFixtures(Collider* c, ColliderRecord& rec) {
    ClearFixtures(rec);
    rec.dirty = false;
    GameObject& obj = c->GetGameObject();
    const Transform& t = obj.GetTransform();
    // Layer, scale and pose are noted as built; SyncCollider compares against them to decide what
    // has to change.
    rec.layer = obj.Layer();
    rec.scale = t.LossyScale();
    ReadPose(t, rec.position, rec.angle);
    rec.z = t.Position().z;
    // Register and Rebuild come here outside Sync, which may then return early, so the depth range
    // is widened here as well.
    depthRange.x = std::min(depthRange.x, rec.z);
    depthRange.y = std::max(depthRange.y, rec.z);

    // Local shape points to the carrying body's frame.
    std::function<Vec2(Vec2)> toBody;
    if (rec.attached) {
        EnsureBody(rec.attached);
        rec.body = bodies.at(rec.attached).body;
        // Points go through the object's full matrix to the world plane and back into the body's
        // frame, so the collider's offset, scale and tilt are baked in. With the body unrotated at
        // (5,0), a world point (6,1) becomes (1,1).
        const b2Transform xf = rec.body->GetTransform();
        const Mat4 m = t.LocalToWorldMatrix();
        toBody = [m, xf](Vec2 p) {
            const Vec4 w = m * Vec4(p.x, p.y, 0.0f, 1.0f);
            return FromB2(b2MulT(xf, b2Vec2(w.x, w.y)));
        };
    } else if (!rec.moved) {
        // A collider with no rigidbody that has not moved since it was registered shares a ground
        // body, which saves a body for each piece of still scenery.
        rec.ground = TakeGround();
        rec.body = grounds[static_cast<size_t>(rec.ground)].body;
        // The same placement a body of its own at this pose would give.
        const b2Transform xf(ToB2(rec.position), b2Rot(rec.angle));
        const Vec2 s(rec.scale.x, rec.scale.y);
        // Scale first, then rotate, then shift: at scale 2, turned 90 degrees and placed at
        // (10,0), the point (1,0) goes to (2,0), (0,2) and finally (10,2).
        toBody = [s, xf](Vec2 p) { return FromB2(b2Mul(xf, ToB2(p * s))); };
    } else {
        // A collider that has moved before gets its own body. Its points stay in the local frame
        // with only the scale applied, so SyncCollider can move it later by setting the body's
        // pose.
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(rec.position);
        def.angle = rec.angle;
        rec.body = world.CreateBody(&def);
        rec.ownsBody = true;
        const Vec2 s(rec.scale.x, rec.scale.y);
        toBody = [s](Vec2 p) { return p * s; };
    }
    // A circle cannot become an ellipse, so the larger axis scale counts: scale (2,-3) turns a
    // radius of 0.5 into 1.5.
    const float radiusScale = std::max(std::fabs(rec.scale.x), std::fabs(rec.scale.y));

    b2FixtureDef def;
    def.isSensor = c->_isTrigger;
    def.friction = c->_friction;
    def.restitution = c->_bounciness;
    def.density = c->_density;
    def.filter.categoryBits = PhysicsLayers::Bit(rec.layer);
    // The filter is copied from the layer table at build time; a changed layer on the object makes
    // SyncCollider rebuild the fixtures.
    def.filter.maskBits = PhysicsLayers::CollisionMask(rec.layer);
    // ColliderOf relies on this pointer to get from a fixture back to its collider.
    def.userData.pointer = reinterpret_cast<uintptr_t>(c);
    auto add = [&](const b2Shape& shape) {
        def.shape = &shape;
        // CreateFixture clones the shape, so the callers can pass locals.
        rec.fixtures.push_back(rec.body->CreateFixture(&def));
    };

    const ColliderShape shape = c->Shape();
    switch (shape.kind) {
        case ColliderShape::Kind::Circle: {
            const float r = shape.radius * radiusScale;
            const Vec2 p = toBody(shape.center);
            // The negated comparison also turns away a NaN radius.
            if (!(r > 0.0f) || !std::isfinite(r) || !Finite(p)) break;
            b2CircleShape circle;
            circle.m_p = ToB2(p);
            circle.m_radius = r;
            add(circle);
            break;
        }
        case ColliderShape::Kind::Polygon: {
            std::vector<Vec2> pts;
            for (Vec2 p : shape.points) {
                const Vec2 q = toBody(p);
                if (!Finite(q)) {
                    // One point that is not finite discards the whole polygon, whereas an edge
                    // outline merely skips it.
                    pts.clear();
                    break;
                }
                // Points closer than the slop are merged here, before the winding and convexity
                // tests can be misled by tiny steps.
                if (pts.empty() || glm::distance(pts.back(), q) > b2_linearSlop) pts.push_back(q);
            }
            while (pts.size() > 1 && glm::distance(pts.front(), pts.back()) <= b2_linearSlop) pts.pop_back();
            if (pts.size() < 3) break;
            // A mirroring scale such as (-1,1) reverses the winding, and both IsConvex and
            // Triangles need counter-clockwise points.
            if (Area2(pts) < 0) std::reverse(pts.begin(), pts.end());
            std::vector<std::vector<Vec2>> pieces;
            // Box2D polygons must be convex and have a limited number of corners; anything else is
            // carried as several triangles.
            if (pts.size() <= static_cast<size_t>(b2_maxPolygonVertices) && IsConvex(pts)) {
                pieces.push_back(pts);
            } else {
                pieces = Triangles(pts);
            }
            for (const auto& piece : pieces) {
                if (!UsablePiece(piece)) continue;
                std::vector<b2Vec2> v;
                for (Vec2 p : piece) v.push_back(ToB2(p));
                b2PolygonShape poly;
                poly.Set(v.data(), static_cast<int32>(v.size()));
                add(poly);
            }
            break;
        }
        case ColliderShape::Kind::Edges: {
            std::vector<Vec2> pts;
            for (Vec2 p : shape.points) {
                const Vec2 q = toBody(p);
                if (!Finite(q)) continue;
                if (pts.empty() || glm::distance(pts.back(), q) >= kMinEdgeLength) pts.push_back(q);
            }
            // Two-sided segments: a ground outline must block from inside a tunnel and from above.
            for (size_t i = 0; i + 1 < pts.size(); ++i) {
                // Only neighbours are joined: four points give three segments, and an outline
                // closes only if its first point is repeated at the end.
                b2EdgeShape edge;
                edge.SetTwoSided(ToB2(pts[i]), ToB2(pts[i + 1]));
                add(edge);
            }
            break;
        }
    }
    // Adding and removing fixtures made Box2D recompute the mass from densities, so the
    // rigidbody's own mass is put back.
    if (rec.attached) ApplyMass(rec.attached);
}

// Climbs past rigidbodies that have no record in this world, so a collider below an unregistered
// one can still belong to another further up. Null means that the collider is static.
Rigidbody* PhysicsWorld::Impl::FindBody(const Collider* c) const {
    Rigidbody* rb = c->GetGameObject().GetComponentInParent<Rigidbody>();
    while (rb && !bodies.count(rb)) {
        Transform* parent = rb->GetTransform().Parent();
        rb = parent ? parent->GetGameObject().GetComponentInParent<Rigidbody>() : nullptr;
    }
    return rb;
}

void PhysicsWorld::Impl::Sync() {
    // Rays, overlaps and steps all sync first; between changes there is nothing to compare.
    if (!attachmentsDirty && syncedClock == Transform::ChangeClock()) return;
    const std::vector<Transform*> changed = Transform::TakeChanged();
    // The list of changed transforms is relied on only after one full pass has brought the
    // colliders into step.
    const bool everything = attachmentsDirty || !incremental;
    if (attachmentsDirty) {
        attachmentsDirty = false;
        for (auto& [c, rec] : colliders) {
            Rigidbody* rb = FindBody(c);
            if (rb != rec.attached) {
                rec.attached = rb;
                // The fixtures sit in the old body's frame, so a new attachment needs a rebuild.
                rec.dirty = true;
            }
        }
    }
    // Bodies come before colliders, because BuildFixtures measures shape points against the body's
    // current pose.
    for (auto& [rb, rec] : bodies) {
        if (!rec.body) {
            EnsureBody(rb);
            continue;
        }
        // A transform that has not changed since the last comparison needs no new pose.
        const uint64_t stamp = rb->GetTransform().WorldStamp();
        if (stamp == rec.stamp) continue;
        rec.stamp = stamp;
        Vec2 p;
        float a;
        ReadPose(rb->GetTransform(), p, a);
        // After a step the stamp differs but the pose equals the written one, so the simulation's
        // own result is not pushed back into it. Only a move by game code gets past this test.
        if (PoseDiffers(p, a, rec.writtenPosition, rec.writtenAngle)) {
            rec.body->SetTransform(ToB2(p), a);
            // SetTransform does not wake a body, and a sleeping one would hang where it was put.
            rec.body->SetAwake(true);
            rec.writtenPosition = p;
            rec.writtenAngle = a;
        }
    }
    if (everything) {
        // Starts as an empty range, lowest above highest. Only this full pass can narrow it; the
        // incremental one just widens it.
        depthRange = Vec2(std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity());
        for (auto& [c, rec] : colliders) SyncCollider(c, rec);
        incremental = true;
    } else {
        // Only colliders on or below a changed transform can have moved: a level's hundreds of
        // soil blocks are not looked at while they lie still.
        // (A collider reached twice finds its stamp already taken.)
        std::vector<const Transform*> stack;
        for (const Transform* t : changed) {
            if (t) stack.push_back(t);
            while (!stack.empty()) {
                const Transform* node = stack.back();
                stack.pop_back();
                // Register marks a collider's transform as watched, so the map lookup is skipped
                // for transforms that carry none.
                if (node->IsWatched())
                    if (auto on = collidersOn.find(node); on != collidersOn.end())
                        for (Collider* c : on->second) SyncCollider(c, colliders.at(c));
                // Subtrees without a watched transform are not entered.
                for (const Transform* child : node->Children())
                    if (child->WatchedBelow() > 0) stack.push_back(child);
            }
        }
    }
    syncedClock = Transform::ChangeClock();
}

// Brings one collider up to date at the least cost: nothing if unchanged, a new pose for a body of
// its own, a rebuild otherwise.
void PhysicsWorld::Impl::SyncCollider(Collider* c, ColliderRecord& rec) {
    const GameObject& obj = c->GetGameObject();
    const uint64_t stamp = obj.GetTransform().WorldStamp();
    if (rec.dirty || obj.Layer() != rec.layer || stamp != rec.stamp) {
        rec.stamp = stamp;
        rec.z = obj.GetTransform().Position().z;
        // Layer and scale are baked into the fixtures, so a change in either cannot be handled by
        // moving a body.
        if (!rec.dirty && (obj.Layer() != rec.layer || obj.GetTransform().LossyScale() != rec.scale)) rec.dirty = true;
        if (!rec.dirty && (rec.ownsBody || rec.ground >= 0)) {
            Vec2 p;
            float a;
            ReadPose(obj.GetTransform(), p, a);
            if (PoseDiffers(p, a, rec.position, rec.angle)) {
                if (rec.ownsBody) {
                    rec.body->SetTransform(ToB2(p), a);
                    rec.position = p;
                    rec.angle = a;
                } else {
                    // Shapes on a shared body cannot move with it: one that moves once is
                    // likely to move again, so it gets a body of its own.
                    rec.moved = true;
                    rec.dirty = true;
                }
            }
        }
        if (rec.dirty) BuildFixtures(c, rec);
    }
    // Done for unchanged colliders as well, since a full pass begins with an empty range.
    depthRange = Vec2(std::min(depthRange.x, rec.z), std::max(depthRange.y, rec.z));
}

// Copies the step's results to the transforms, for dynamic and kinematic bodies.
void PhysicsWorld::Impl::AfterStep() {
    for (auto& [rb, rec] : bodies) {
        if (!rec.body || rec.body->GetType() == b2_staticBody) continue;
        b2Body* body = rec.body;
        // Box2D can lock rotation but not a single axis of movement, so a frozen axis is put back
        // after the step and its velocity cleared. With X frozen at 3, a body pushed to (3.2, 5)
        // returns to (3, 5).
        if (rb->_constraints & (FreezePositionX | FreezePositionY)) {
            b2Vec2 p = body->GetPosition();
            b2Vec2 v = body->GetLinearVelocity();
            if (rb->_constraints & FreezePositionX) {
                p.x = rec.writtenPosition.x;
                v.x = 0;
            }
            if (rb->_constraints & FreezePositionY) {
                p.y = rec.writtenPosition.y;
                v.y = 0;
            }
            body->SetTransform(p, body->GetAngle());
            body->SetLinearVelocity(v);
        }
        const Vec2 p = FromB2(body->GetPosition());
        const float a = body->GetAngle();
        // Resting bodies stop here, so their transforms are not marked as changed and the next
        // Sync has less to do.
        if (!PoseDiffers(p, a, rec.writtenPosition, rec.writtenAngle)) continue;
        Transform& t = rb->GetTransform();
        const Vec3 old = t.Position();
        // The simulation knows nothing of depth, so the object keeps its z.
        t.SetPosition(Vec3(p.x, p.y, old.z));
        // Turn about z by the step's change only, keeping any tilt out of the plane.
        const float turn = a - rec.writtenAngle;
        if (std::fabs(turn) > kPoseEpsilon) t.SetRotation(glm::angleAxis(turn, Vec3(0, 0, 1)) * t.Rotation());
        // Recording the pose just written lets the next Sync recognise it as already known.
        rec.writtenPosition = p;
        rec.writtenAngle = a;
    }
}

// Delivers the queued trigger contacts to both sides once Box2D is unlocked, so callbacks are free
// to change the world.
void PhysicsWorld::Impl::Dispatch() {
    std::vector<ContactEvent> batch;
    // The queue is emptied first: contacts recorded while the callbacks run wait for the next
    // Dispatch and do not disturb this loop.
    batch.swap(events);
    // A pair made of several pieces (split polygons, edge segments) begins once per piece.
    std::vector<std::tuple<Collider*, Collider*, bool>> seen;
    for (const ContactEvent& e : batch) {
        // A new collider may reuse a dead one's address, so the life tokens are asked before the
        // pointers are looked up.
        if (e.lifeA.expired() || e.lifeB.expired()) continue;
        // Pairs with a collider that is no longer registered are dropped.
        if (!colliders.count(e.a) || !colliders.count(e.b)) continue;
        // The pointers are put in order so that (a, b) and (b, a) fold into one key. The begin
        // flag belongs to it, so an enter and an exit of the same pair both get through.
        auto key = e.a < e.b ? std::make_tuple(e.a, e.b, e.begin) : std::make_tuple(e.b, e.a, e.begin);
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
        seen.push_back(key);
        auto deliver = [&](Collider* self, Collider* other, std::weak_ptr<const char> otherLife) {
            // The collider's own object hears first, then the object of the rigidbody it is
            // attached to, if that is another one.
            std::vector<GameObject*> targets = {&self->GetGameObject()};
            auto rec = colliders.find(self);
            if (rec != colliders.end() && rec->second.attached &&
                &rec->second.attached->GetGameObject() != targets.front())
                targets.push_back(&rec->second.attached->GetGameObject());
            for (GameObject* target : targets) {
                std::vector<Component*> comps;
                // The list is copied because a callback may add or remove components while it is
                // walked.
                for (auto& up : target->Components()) comps.push_back(up.get());
                auto targetLife = target->LifeToken();
                for (Component* comp : comps) {
                    // Ends the whole delivery for this side once a callback has destroyed the
                    // target or the other collider.
                    if (targetLife.expired() || otherLife.expired()) return;
                    if (!comp->IsAlive() || !comp->IsActiveAndEnabled()) continue;
                    Runtime::Guard(e.begin ? "OnTriggerEnter" : "OnTriggerExit", [&] {
                        if (e.begin)
                            comp->OnTriggerEnter(*other);
                        else
                            comp->OnTriggerExit(*other);
                    });
                }
            }
        };
        deliver(e.a, e.b, e.lifeB);
        // The second side is told only if both colliders outlived the first side's callbacks.
        if (!e.lifeA.expired() && !e.lifeB.expired()) deliver(e.b, e.a, e.lifeA);
    }
}

// ---- PhysicsWorld ---------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>()) {}

// Components can outlive the world, so their pointers to it are cleared and the watch that
// Register placed on each collider's transform is taken back.
PhysicsWorld::~PhysicsWorld() {
    for (auto& [c, rec] : _impl->colliders) {
        c->_world = nullptr;
        c->GetTransform().Unwatch();
    }
    for (auto& [rb, rec] : _impl->bodies) rb->_world = nullptr;
}

PhysicsWorld& PhysicsWorld::Instance() {
    return Runtime::System<PhysicsWorld>();
}

Vec2 PhysicsWorld::Gravity() const {
    return FromB2(_impl->world.GetGravity());
}
void PhysicsWorld::SetGravity(Vec2 gravity) {
    _impl->world.SetGravity(ToB2(gravity));
}

// One simulation step in a fixed order: take in changes from game code, apply constant forces,
// step, write the poses back, then deliver triggers. Trigger callbacks therefore see transforms as
// they are after the step.
void PhysicsWorld::FixedStep(float dt) {
    Impl& d = *_impl;
    d.Sync();
    // Walks a copy, so the list may change during the loop.
    for (ConstantForce* f : std::vector(d.forces)) {
        Rigidbody* rb = f->GetGameObject().GetComponent<Rigidbody>();
        // A constant force acts on the rigidbody of its own object and is skipped when that is
        // missing or disabled.
        if (!rb || !rb->IsActiveAndEnabled()) continue;
        rb->AddForce(f->Force(), ForceMode::Force);
        if (f->Torque() != 0.0f) rb->AddTorque(f->Torque(), ForceMode::Force);
    }
    d.stepping = true;
    // 8 velocity and 3 position iterations: more make stacks and contacts firmer but cost time.
    d.world.Step(dt, 8, 3);
    d.stepping = false;
    d.AfterStep();
    d.Dispatch();
}

void PhysicsWorld::SyncTransforms() {
    _impl->Sync();
}

bool PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float maxDistance, uint16_t layerMask, RaycastHit* hit,
                           bool hitTriggers) {
    const float len = glm::length(direction);
    // The negated comparisons also reject NaN.
    if (!(len > 0.0f) || !Finite(origin) || !(maxDistance > 0.0f)) return false;
    _impl->Sync();
    const Vec2 dir = direction / len;
    // An infinite distance is allowed but would give an end point Box2D cannot use, so the reach
    // is capped.
    const float reach = std::min(maxDistance, 1e6f);
    struct Callback : b2RayCastCallback {
        uint16_t mask;
        bool triggers;
        b2Fixture* best = nullptr;
        b2Vec2 point, normal;
        float fraction = 1.0f;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
            // For Box2D, -1 means to ignore this fixture and carry on with the ray unchanged.
            if (!Impl::Matches(f, mask, triggers)) return -1.0f;
            best = f;
            point = p;
            normal = n;
            fraction = frac;
            // Returning the fraction shortens the ray to this hit, so later reports can only be as
            // near or nearer and the last one stored is the nearest.
            return frac;
        }
    } cb;
    cb.mask = layerMask;
    cb.triggers = hitTriggers;
    _impl->world.RayCast(&cb, ToB2(origin), ToB2(origin + dir * reach));
    if (!cb.best) return false;
    if (hit) {
        hit->collider = Impl::ColliderOf(cb.best);
        hit->rigidbody = AttachedBody(hit->collider);
        hit->point = Vec3(cb.point.x, cb.point.y, hit->collider->GetTransform().Position().z);
        hit->normal = Vec3(cb.normal.x, cb.normal.y, 0.0f);
        // The fraction is a share of the capped reach: 0.25 of a reach of 10 is 2.5.
        hit->distance = cb.fraction * reach;
    }
    return true;
}

// Casts a ray through space against flat shapes, each lying at its collider's z. The ray crosses
// each such plane at one point, so a hit is a point-in-shape test there, and the nearest crossing
// wins.
bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, uint16_t layerMask, RaycastHit* hit, bool hitTriggers) {
    const float len = glm::length(ray.direction);
    if (!(len > 0.0f) || !std::isfinite(len) || !(maxDistance >= 0.0f)) return false;
    const Vec3 dir = ray.direction / len;
    // A ray that hardly leaves its plane would divide by almost zero below, so the 2D cast takes
    // over and depth plays no part in choosing the hit.
    if (std::fabs(dir.z) < 1e-6f) {
        const Vec2 flat(dir.x, dir.y);
        if (!Raycast(Vec2(ray.origin), flat, maxDistance / glm::length(flat), layerMask, hit, hitTriggers))
            return false;
        return true;
    }
    _impl->Sync();
    // Only shapes under the stretch of the ray between the nearest and farthest collider depths
    // can be met; the library's tree finds those, and each is tested in its own plane.
    const Vec2 depths = _impl->depthRange;
    // The range is still empty when no collider has been built.
    if (!(depths.x <= depths.y)) return false;
    // The distances at which the ray enters and leaves the depth range: from z = -10 straight
    // along +z, depths 0 to 2 give 10 and 12. They are then clipped to the ray's own length.
    float t0 = (depths.x - ray.origin.z) / dir.z, t1 = (depths.y - ray.origin.z) / dir.z;
    if (t0 > t1) std::swap(t0, t1);
    t0 = std::max(t0, 0.0f);
    t1 = std::min(t1, maxDistance);
    if (!(t0 <= t1)) return false;
    const Vec3 p0 = ray.origin + dir * t0, p1 = ray.origin + dir * t1;
    // A ray straight along z would give a box without area, and rounding could miss a shape at its
    // edge.
    constexpr float kSlack = 0.01f;
    b2AABB box;
    box.lowerBound = b2Vec2(std::min(p0.x, p1.x) - kSlack, std::min(p0.y, p1.y) - kSlack);
    box.upperBound = b2Vec2(std::max(p0.x, p1.x) + kSlack, std::max(p0.y, p1.y) + kSlack);
    float bestT = std::numeric_limits<float>::infinity();
    Collider* best = nullptr;
    for (b2Fixture* f : _impl->FixturesIn(box)) {
        if (!Impl::Matches(f, layerMask, hitTriggers)) continue;
        // Edges and chains have no inside, so a point test could never hit them.
        if (f->GetType() == b2Shape::e_edge || f->GetType() == b2Shape::e_chain) continue;
        Collider* c = Impl::ColliderOf(f);
        auto rec = _impl->colliders.find(c);
        if (rec == _impl->colliders.end()) continue;
        const float t = (rec->second.z - ray.origin.z) / dir.z;
        // Planes behind the origin, past the end or no nearer than the best hit are skipped before
        // the costlier shape test.
        if (!(t >= 0.0f) || t > maxDistance || t >= bestT) continue;
        const Vec3 p = ray.origin + dir * t;
        if (f->TestPoint(b2Vec2(p.x, p.y)) && c->IsActiveAndEnabled()) {
            bestT = t;
            best = c;
        }
    }
    if (!best) return false;
    if (hit) {
        hit->collider = best;
        hit->rigidbody = AttachedBody(best);
        hit->distance = bestT;
        hit->point = ray.origin + dir * bestT;
        // The normal faces back along z, towards the side the ray came from.
        hit->normal = Vec3(0, 0, dir.z > 0 ? -1.0f : 1.0f);
    }
    return true;
}

bool PhysicsWorld::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, uint16_t layerMask,
                              RaycastHit* hit, bool hitTriggers) {
    const float len = glm::length(direction);
    // A distance of 0 is allowed; an infinite one is not, since it would make the search box and
    // the sweep endless.
    if (!(len > 0.0f) || !Finite(origin) || !(radius > 0.0f) || !(distance >= 0.0f) || !std::isfinite(distance))
        return false;
    _impl->Sync();
    const Vec2 dir = direction / len;
    const Vec2 end = origin + dir * distance;
    b2AABB box;
    // The box covers the circle at both ends of the sweep and so everything between them.
    box.lowerBound = ToB2(glm::min(origin, end) - radius);
    box.upperBound = ToB2(glm::max(origin, end) + radius);
    const std::vector<b2Fixture*> found = _impl->FixturesIn(box);

    b2CircleShape circle;
    circle.m_radius = radius;
    b2ShapeCastInput input;
    input.proxyB.Set(&circle, 0);
    input.transformB.Set(ToB2(origin), 0.0f);
    // The circle is the moving shape and the fixture stands still, so lambda is the share of this
    // translation covered at contact.
    input.translationB = ToB2(dir * distance);
    float bestLambda = std::numeric_limits<float>::infinity();
    b2ShapeCastOutput bestOut{};
    b2Fixture* best = nullptr;
    for (b2Fixture* f : found) {
        if (!Impl::Matches(f, layerMask, hitTriggers)) continue;
        const b2Shape* shape = f->GetShape();
        for (int32 child = 0; child < shape->GetChildCount(); ++child) {
            input.proxyA.Set(shape, child);
            input.transformA = f->GetBody()->GetTransform();
            b2ShapeCastOutput out;
            // The search returns fixtures in no order of distance, so the smallest lambda is kept:
            // 0.5 over a distance of 4 is a hit at 2.
            if (b2ShapeCast(&out, &input) && out.lambda < bestLambda) {
                bestLambda = out.lambda;
                bestOut = out;
                best = f;
            }
        }
    }
    if (!best) return false;
    if (hit) {
        hit->collider = Impl::ColliderOf(best);
        hit->rigidbody = AttachedBody(hit->collider);
        hit->point = Vec3(bestOut.point.x, bestOut.point.y, hit->collider->GetTransform().Position().z);
        hit->normal = Vec3(bestOut.normal.x, bestOut.normal.y, 0.0f);
        hit->distance = bestLambda * distance;
    }
    return true;
}

bool PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction, float distance, uint16_t layerMask,
                              RaycastHit* hit, bool hitTriggers) {
    const float len = glm::length(direction);
    if (!(len > 0.0f) || !std::isfinite(len)) return false;
    const Vec3 dir = direction / len;
    const Vec2 flat(dir.x, dir.y);
    const float flatLen = glm::length(flat);
    // A cast straight along z does not move the circle in the plane, so an overlap test at the
    // origin replaces the sweep and the first collider found is the hit.
    if (flatLen < 1e-6f) {
        auto found = OverlapCircle(Vec2(origin), radius, layerMask, hitTriggers);
        if (found.empty()) return false;
        if (hit) {
            *hit = RaycastHit{};
            hit->collider = found.front();
            hit->rigidbody = AttachedBody(found.front());
            hit->point = origin;
        }
        return true;
    }
    // Only the part of the movement in the plane is swept. Direction (3,0,4) has a flat length of
    // 0.6, so distance 10 sweeps 6, and a hit at 3 in the plane is reported as 5 along the cast.
    if (!CircleCast(Vec2(origin), radius, flat, distance * flatLen, layerMask, hit, hitTriggers)) return false;
    if (hit) hit->distance /= flatLen;
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapCircle(Vec2 center, float radius, uint16_t layerMask, bool hitTriggers) {
    std::vector<Collider*> out;
    if (!Finite(center) || !(radius > 0.0f) || !std::isfinite(radius)) return out;
    _impl->Sync();
    b2AABB box;
    box.lowerBound = ToB2(center - radius);
    box.upperBound = ToB2(center + radius);
    const std::vector<b2Fixture*> found = _impl->FixturesIn(box);
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform at;
    at.Set(ToB2(center), 0.0f);
    for (b2Fixture* f : found) {
        if (!Impl::Matches(f, layerMask, hitTriggers)) continue;
        Collider* c = Impl::ColliderOf(f);
        // A collider made of several fixtures is listed once, and its other pieces need no test.
        if (std::find(out.begin(), out.end(), c) != out.end()) continue;
        const b2Shape* shape = f->GetShape();
        for (int32 child = 0; child < shape->GetChildCount(); ++child) {
            // The search box only narrows the choice; this tests the real shapes.
            if (b2TestOverlap(shape, child, &circle, 0, f->GetBody()->GetTransform(), at)) {
                out.push_back(c);
                break;
            }
        }
    }
    return out;
}

// Counts the shared ground bodies and the static bodies of moved colliders along with those of
// rigidbodies.
size_t PhysicsWorld::BodyCount() const {
    return static_cast<size_t>(_impl->world.GetBodyCount());
}

// A polygon split into triangles counts once per piece, and a collider without usable geometry
// adds nothing.
size_t PhysicsWorld::ShapeCount() const {
    size_t n = 0;
    for (auto& [c, rec] : _impl->colliders) n += rec.fixtures.size();
    return n;
}

void PhysicsWorld::Register(Collider* collider) {
    // Watching happens once per collider even if it is registered again, to match the single
    // Unwatch in Unregister.
    if (!_impl->colliders.count(collider)) {
        _impl->collidersOn[&collider->GetTransform()].push_back(collider);
        collider->GetTransform().Watch();
    }
    auto& rec = _impl->colliders[collider];
    rec.life = collider->LifeToken();
    rec.attached = _impl->FindBody(collider);
    collider->_world = this;
    // Built at once rather than at the next Sync, so the shape exists as soon as the collider is
    // registered.
    _impl->BuildFixtures(collider, rec);
}

void PhysicsWorld::Unregister(Collider* collider) {
    auto it = _impl->colliders.find(collider);
    if (it == _impl->colliders.end()) return;
    // Read before the record is erased, since the body's mass must be put right after the fixtures
    // are gone.
    Rigidbody* attached = it->second.attached;
    _impl->ClearFixtures(it->second);
    _impl->colliders.erase(it);
    collider->GetTransform().Unwatch();
    if (auto on = _impl->collidersOn.find(&collider->GetTransform()); on != _impl->collidersOn.end()) {
        std::erase(on->second, collider);
        if (on->second.empty()) _impl->collidersOn.erase(on);
    }
    collider->_world = nullptr;
    if (attached && _impl->bodies.count(attached)) _impl->ApplyMass(attached);
}

void PhysicsWorld::Rebuild(Collider* collider) {
    auto it = _impl->colliders.find(collider);
    if (it == _impl->colliders.end()) return;
    // Attachments may be out of date until the next Sync, and the fixtures would then be built on
    // the wrong body.
    if (_impl->attachmentsDirty) it->second.attached = _impl->FindBody(collider);
    _impl->BuildFixtures(collider, it->second);
}

void PhysicsWorld::Register(Rigidbody* body) {
    // Creates the empty record that EnsureBody looks for.
    _impl->bodies[body];
    body->_world = this;
    _impl->EnsureBody(body);
    // Colliders on or below this object may now belong to it, so the next Sync looks up their
    // rigidbodies again.
    _impl->attachmentsDirty = true;
}

void PhysicsWorld::Unregister(Rigidbody* body) {
    _impl->DestroyBody(body);
    body->_world = nullptr;
}

void PhysicsWorld::BodySettingsChanged(Rigidbody* body) {
    if (_impl->bodies.count(body)) _impl->ApplySettings(body);
}

void PhysicsWorld::Register(ConstantForce* force) {
    // Listed once at most, or its force would be applied twice per step.
    if (std::find(_impl->forces.begin(), _impl->forces.end(), force) == _impl->forces.end())
        _impl->forces.push_back(force);
}

void PhysicsWorld::Unregister(ConstantForce* force) {
    auto& f = _impl->forces;
    f.erase(std::remove(f.begin(), f.end(), force), f.end());
}

// Null for a static collider as well as for one that is not registered. The const_cast serves the
// lookup only, as the map's keys are non-const pointers.
Rigidbody* PhysicsWorld::AttachedBody(const Collider* collider) const {
    auto it = _impl->colliders.find(const_cast<Collider*>(collider));
    return it == _impl->colliders.end() ? nullptr : it->second.attached;
}

}  // namespace Engine
