/*
 * Runs PhysicsWorld on game objects with colliders and bodies, and checks motion, contacts,
 * triggers, ray and shape queries, layers, forces and parenting. A test builds its scene, advances
 * it by whole frames (Step, StepSeconds) or by fixed steps alone (Physics), then reads transforms,
 * trigger logs or query results. The world and the layer table are global, so the fixture resets
 * the layers on both sides of a test.
 */
#include "platform/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <functional>

#include "TestHarness.h"
#include "core/GameNames.h"
#include "platform/BoxCollider.h"
#include "platform/CircleCollider.h"
#include "platform/ConstantForce.h"
#include "platform/EdgeCollider.h"
#include "platform/PhysicsLayers.h"
#include "platform/PolygonCollider.h"
#include "platform/Rigidbody.h"

using namespace Engine;

namespace {

class PhysicsWorldTest : public Testing::EngineTest {
protected:
    // Layers defined and pairs ignored by an earlier test would otherwise still be in force here.
    void SetUp() override {
        EngineTest::SetUp();
        PhysicsLayers::Reset();
    }
    void TearDown() override {
        EngineTest::TearDown();
        PhysicsLayers::Reset();
    }
    PhysicsWorld& World() { return PhysicsWorld::Instance(); }

    // Adds no Rigidbody, so the box stays put as static geometry. The layer has to be defined
    // already, because NameToLayer gives -1 for an unknown name.
    GameObject* Box(Vec3 pos, Vec3 size, const char* layer = "Default") {
        GameObject* o = Runtime::CreateObject("box");
        o->GetTransform().SetPosition(pos);
        o->SetLayer(PhysicsLayers::NameToLayer(layer));
        o->AddComponent<BoxCollider>()->SetSize(size);
        return o;
    }
    // Dynamic unless told otherwise, so the ball falls as soon as physics runs. Tests that place
    // it by hand switch gravity off.
    GameObject* Ball(Vec3 pos, float radius, BodyType type = BodyType::Dynamic) {
        GameObject* o = Runtime::CreateObject("ball");
        o->GetTransform().SetPosition(pos);
        o->AddComponent<CircleCollider>()->SetRadius(radius);
        o->AddComponent<Rigidbody>()->SetBodyType(type);
        return o;
    }
    // Advances physics without a frame around it, so an object passed to Runtime::Destroy stays
    // until the next Step. A fixed step is 0.02 s, which makes 50 steps one second.
    void Physics(int steps) {
        for (int i = 0; i < steps; ++i) World().FixedStep(GameTime::FixedDeltaTime());
    }
};

// Logs names instead of pointers, so the entries can still be read after the other object is gone.
// onEnter runs last, when the contact is already logged, so it is free to destroy or switch off
// the other object.
struct TriggerLog : Component {
    std::vector<std::string> entered, exited, tags;
    std::function<void(Collider&)> onEnter;
    void OnTriggerEnter(Collider& other) override {
        entered.push_back(other.GetGameObject().Name());
        if (other.CompareTag("Liquid")) tags.push_back("Liquid");
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { exited.push_back(other.GetGameObject().Name()); }
};

}  // namespace

TEST_F(PhysicsWorldTest, DynamicBodyFallsAndItsTransformFollowsKeepingDepth) {
    // The simulation is flat and knows nothing of z = 3, so writing the pose back must leave the
    // depth alone.
    GameObject* ball = Ball({0, 10, 3}, 0.5f);
    StepSeconds(1.0);
    const Vec3 p = ball->GetTransform().Position();
    // The exact fall is 4.905. The wide tolerance allows for integration in steps and for the last
    // frame not ending on a fixed step.
    EXPECT_NEAR(p.y, 10 - 0.5 * 9.81, 0.3);  // about half g t^2 after one second
    EXPECT_FLOAT_EQ(p.z, 3.0f);
    EXPECT_LT(ball->GetComponent<Rigidbody>()->Velocity().y, -9.0f);
}

TEST_F(PhysicsWorldTest, GroundStopsAFallingBall) {
    Box({0, 0, 0}, {10, 1, 1});
    GameObject* ball = Ball({0, 3, 0}, 0.5f);
    StepSeconds(2.0);
    // The top of the ground is at 0.5, and the radius of 0.5 puts the resting centre at 1.
    EXPECT_NEAR(ball->GetTransform().Position().y, 1.0f, 0.05f);
}

TEST_F(PhysicsWorldTest, EdgeChainBlocksFromBothSides) {
    GameObject* ground = Runtime::CreateObject("edge");
    // The chain has no thickness, so both balls come to rest one radius, 0.25, from y = 0.
    ground->AddComponent<EdgeCollider>()->SetPoints({{-5, 0}, {0, 0}, {5, 0}});
    GameObject* above = Ball({1, 2, 0}, 0.25f);
    GameObject* below = Ball({-1, -2, 0}, 0.25f);
    below->GetComponent<Rigidbody>()->SetGravityScale(-1.0f);  // falls upwards into the edge
    StepSeconds(2.0);
    EXPECT_NEAR(above->GetTransform().Position().y, 0.25f, 0.05f);
    EXPECT_NEAR(below->GetTransform().Position().y, -0.25f, 0.05f);
}

TEST_F(PhysicsWorldTest, TriggerContactsArriveAfterTheStepWithTheOtherCollider) {
    GameObject* pool = Box({0, 0, 0}, {2, 2, 1});
    pool->SetName("pool");
    pool->SetTag("Liquid");
    pool->GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto* log = pool->AddComponent<TriggerLog>();
    GameObject* tip = Ball({0, 5, 0}, 0.2f);
    tip->SetName("tip");
    // Without this the tip would fall during the frame below, and it should move only where the
    // test puts it.
    tip->GetComponent<Rigidbody>()->SetUseGravity(false);
    auto* tipLog = tip->AddComponent<TriggerLog>();
    // The handler creates and destroys physics objects while contacts are delivered.
    log->onEnter = [&](Collider& other) {
        Ball({20, 20, 0}, 1.0f);
        Runtime::Destroy(&other.GetGameObject());
    };
    Step();
    EXPECT_TRUE(log->entered.empty());
    // Only the transform is written. The next fixed step has to carry the new pose to the body
    // before it looks for contacts.
    tip->GetTransform().SetPosition({0, 0.5f, 0});  // moved by game code, like the root tip
    Physics(1);
    // Both sides are told, and each gets the other's collider: the pool sees the tip, and the tip
    // sees the pool with its Liquid tag. The tip's log can still be read because Destroy waits for
    // the next Step.
    EXPECT_EQ(log->entered, std::vector<std::string>{"tip"});
    EXPECT_EQ(tipLog->entered, std::vector<std::string>{"pool"});
    EXPECT_EQ(tipLog->tags, std::vector<std::string>{"Liquid"});
    EXPECT_TRUE(log->tags.empty());
    Step();  // destroys the tip: its contact ends without a callback on a dead object
    EXPECT_EQ(log->entered.size(), 1u);
    // Finds the ball that the handler created, which shows that a body made during delivery does
    // enter the world.
    EXPECT_EQ(World().OverlapCircle({20, 20}, 0.1f, PhysicsLayers::kAll).size(), 1u);
}

TEST_F(PhysicsWorldTest, TriggerExitWhenLeaving) {
    GameObject* pool = Box({0, 0, 0}, {2, 2, 1});
    pool->GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto* log = pool->AddComponent<TriggerLog>();
    GameObject* tip = Ball({0, 0, 0}, 0.2f);
    tip->SetName("tip");
    tip->GetComponent<Rigidbody>()->SetUseGravity(false);
    Physics(2);
    // The tip jumps clear of the pool, so the exit must come from the overlap ending, not from a
    // path across the border.
    tip->GetTransform().SetPosition({10, 0, 0});
    Physics(2);
    EXPECT_EQ(log->entered, std::vector<std::string>{"tip"});
    EXPECT_EQ(log->exited, std::vector<std::string>{"tip"});
}

TEST_F(PhysicsWorldTest, RaycastsRespectLayers) {
    // The near face of the rock is at 5 - 0.5 = 4.5 and that of the dig area at 2.5. The rock ray
    // therefore has to pass through the nearer box, which its mask leaves out.
    Box({5, 0, 0}, {1, 4, 1}, "Rock");
    Box({3, 0, 0}, {1, 4, 1}, "DigArea");
    RaycastHit hit;
    ASSERT_TRUE(World().Raycast(Vec2(0, 0), Vec2(1, 0), 100, PhysicsLayers::GetMask({"Rock"}), &hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    ASSERT_TRUE(World().Raycast(Vec2(0, 0), Vec2(1, 0), 100, PhysicsLayers::kAll, &hit));
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    // A length of 4 ends before the face at 4.5.
    EXPECT_FALSE(World().Raycast(Vec2(0, 0), Vec2(1, 0), 4.0f, PhysicsLayers::GetMask({"Rock"})));
    EXPECT_FALSE(World().Raycast(Vec2(0, 0), Vec2(-1, 0), 100, PhysicsLayers::kAll));
    // A zero direction gives no line to follow and must count as a miss.
    EXPECT_FALSE(World().Raycast(Vec2(0, 0), Vec2(0, 0), 100, PhysicsLayers::kAll));
}

TEST_F(PhysicsWorldTest, ViewRaysMeetCollidersInTheirOwnPlane) {
    // For view rays a collider is a flat shape at its object's z. From z = -10 the distance is 15,
    // not the 14.5 that a box one unit deep would give.
    Box({0, 0, 5}, {4, 4, 1}, "DigArea");
    RaycastHit hit;
    const uint16_t dig = PhysicsLayers::GetMask({"DigArea"});
    ASSERT_TRUE(World().Raycast(Ray{{1, 1, -10}, {0, 0, 1}}, 100, dig, &hit));
    EXPECT_NEAR(hit.distance, 15.0f, 1e-4f);
    EXPECT_NEAR(hit.point.x, 1.0f, 1e-5f);
    EXPECT_NEAR(hit.point.z, 5.0f, 1e-5f);
    // A slanted camera ray crosses the plane elsewhere.
    EXPECT_TRUE(World().Raycast(Ray{{0, 0, -10}, {0.1f, 0, 1}}, 100, dig));
    // At the plane, 15 units on, this ray is at x = 0.3 * 15 = 4.5, outside the half width of 2.
    // The slope of 0.1 gives 1.5, which is inside.
    EXPECT_FALSE(World().Raycast(Ray{{0, 0, -10}, {0.3f, 0, 1}}, 100, dig));
    EXPECT_FALSE(World().Raycast(Ray{{1, 1, -10}, {0, 0, 1}}, 10, dig));    // too short
    EXPECT_FALSE(World().Raycast(Ray{{1, 1, -10}, {0, 0, -1}}, 100, dig));  // looking away
    EXPECT_FALSE(World().Raycast(Ray{{1, 1, -10}, {0, 0, 1}}, 100, PhysicsLayers::GetMask({"Rock"})));
}

TEST_F(PhysicsWorldTest, ViewRaysSeeDepthLayerAndEnabledChangesMadeJustBefore) {
    GameObject* front = Box({0, 0, 2}, {4, 4, 1}, "DigArea");
    GameObject* back = Box({0, 0, 5}, {4, 4, 1}, "DigArea");
    const uint16_t dig = PhysicsLayers::GetMask({"DigArea"});
    // No step runs between the changes and the rays, so the query itself has to notice them. A
    // miss returns -1, which no real distance can equal.
    auto distance = [&] {
        RaycastHit hit;
        return World().Raycast(Ray{{1, 1, -10}, {0, 0, 1}}, 100, dig, &hit) ? hit.distance : -1.0f;
    };
    EXPECT_NEAR(distance(), 12.0f, 1e-4f);
    front->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_NEAR(distance(), 15.0f, 1e-4f);
    front->GetComponent<BoxCollider>()->SetEnabled(true);
    front->GetTransform().SetPosition({0, 0, 8});  // now behind the other
    EXPECT_NEAR(distance(), 15.0f, 1e-4f);
    // The mask no longer includes the back box, so the ray goes on to the front one, now at z = 8
    // and 18 away.
    back->SetLayer(PhysicsLayers::NameToLayer("Rock"));
    EXPECT_NEAR(distance(), 18.0f, 1e-4f);
    front->SetActive(false);
    EXPECT_NEAR(distance(), -1.0f, 1e-4f);
}

TEST_F(PhysicsWorldTest, StaticCollidersShareBodiesYetKeepTheirOwnPlaces) {
    std::vector<GameObject*> boxes;
    // One wide and two apart, so a ray straight down at a box's centre can meet only that box.
    for (int i = 0; i < 40; ++i) boxes.push_back(Box({2.0f * static_cast<float>(i), 0, 0}, {1, 1, 1}));
    GameObject* turned = Box({100, 0, 0}, {1, 1, 1});
    turned->GetTransform().SetEulerAngles({0, 0, 90});
    // Changed after the collider was added, so its pose must be taken again. The top is then at
    // 1.5, 3.5 below the ray's start, and x = 100.6 misses the half width of 0.5.
    turned->GetTransform().SetLocalScale({3, 1, 1});  // three long, standing up once turned
    auto down = [&](float x) {
        RaycastHit hit;
        return World().Raycast(Vec2(x, 5), Vec2(0, -1), 100, PhysicsLayers::kAll, &hit) ? hit.distance : -1.0f;
    };
    EXPECT_NEAR(down(100), 3.5f, 1e-3f);
    EXPECT_NEAR(down(100.6f), -1.0f, 1e-3f);
    // Fewer bodies than boxes proves that static colliders share them.
    EXPECT_LT(World().BodyCount(), boxes.size());
    // Removing every second box checks that taking one shape off a shared body leaves its
    // neighbours in place.
    for (size_t i = 0; i < boxes.size(); i += 2) Runtime::Destroy(boxes[i]);
    Step();
    for (size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(i);
        // The odd boxes remain, with their tops at 0.5 and so 4.5 below the ray's start.
        EXPECT_NEAR(down(2.0f * static_cast<float>(i)), i % 2 ? 4.5f : -1.0f, 1e-3f);
    }
    Box({0, 0, 0}, {1, 1, 1});  // takes a freed place
    EXPECT_NEAR(down(0), 4.5f, 1e-3f);
    EXPECT_NEAR(down(100), 3.5f, 1e-3f);
}

TEST_F(PhysicsWorldTest, CircleCastFindsObstaclesOnItsPath) {
    // The box covers x from 4.5 to 5.5 and y from 0 to 1. The circle's centre runs level with the
    // lower corner and touches it one radius early, at 4.25.
    Box({5, 0.5f, 0}, {1, 1, 1}, "Rock");
    RaycastHit hit;
    const uint16_t rock = PhysicsLayers::GetMask({"Rock"});
    ASSERT_TRUE(World().CircleCast({0, 0}, 0.25f, {1, 0}, 10, rock, &hit));
    EXPECT_NEAR(hit.distance, 4.25f, 0.02f);
    // The top of the circle is at -0.05, just under the box.
    EXPECT_FALSE(World().CircleCast({0, -0.3f}, 0.25f, {1, 0}, 10, rock));  // passes below
    EXPECT_FALSE(World().CircleCast({0, 0}, 0.25f, {1, 0}, 4.0f, rock));    // stops short
    // Starts at z = 2 while the rock is at 0 and still hits, so depth plays no part in this cast.
    EXPECT_TRUE(World().SphereCast({0, 0, 2}, 0.25f, {1, 0, 0}, 10, rock));
}

TEST_F(PhysicsWorldTest, IgnoredLayerPairsPassThrough) {
    PhysicsLayers::IgnoreLayerCollision(PhysicsLayers::NameToLayer("DigArea"), 0);
    Box({0, 0, 0}, {10, 1, 1}, "DigArea");
    GameObject* ball = Ball({0, 3, 0}, 0.5f);
    StepSeconds(1.0);
    // With the pair colliding the ball would rest at y = 1. Falling freely for a second takes it
    // to about -1.9.
    EXPECT_LT(ball->GetTransform().Position().y, 0.0f);
}

// The layers the game gives at start-up follow "Default" in its order and replace an earlier
// set; a reset keeps them but drops layers defined later and restores the collision matrix.
TEST_F(PhysicsWorldTest, StartupLayersFollowDefaultAndSurviveReset) {
    // This replaces the game's own layers, so its Rock layer is unknown until TellEngine runs at
    // the end.
    PhysicsLayers::SetStartupLayers({"Alpha", "Beta"});
    EXPECT_EQ(PhysicsLayers::NameToLayer("Default"), 0);
    EXPECT_EQ(PhysicsLayers::NameToLayer("Alpha"), 1);
    EXPECT_EQ(PhysicsLayers::NameToLayer("Beta"), 2);
    EXPECT_EQ(PhysicsLayers::NameToLayer(Orvane::Maplewick::GameNames::Layers::Rock), -1);
    EXPECT_EQ(PhysicsLayers::Define("Gamma"), 3);
    PhysicsLayers::IgnoreLayerCollision(1, 2);
    PhysicsLayers::Reset();
    EXPECT_EQ(PhysicsLayers::NameToLayer("Beta"), 2);
    EXPECT_EQ(PhysicsLayers::NameToLayer("Gamma"), -1);
    EXPECT_TRUE(PhysicsLayers::LayersCollide(1, 2));
    // Start-up layers survive a reset, so TearDown would leave Alpha and Beta to later tests.
    // Giving the game's layers again undoes that.
    Orvane::Maplewick::GameNames::TellEngine();
    EXPECT_EQ(PhysicsLayers::NameToLayer(Orvane::Maplewick::GameNames::Layers::Rock), 2);
}

TEST_F(PhysicsWorldTest, MassImpulseAndVelocity) {
    GameObject* ball = Ball({0, 0, 0}, 0.5f);
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetMass(2.0f);
    Physics(1);
    EXPECT_FLOAT_EQ(rb->Mass(), 2.0f);
    // Takes effect at once, without a step: 4 / 2 = 2. The z part is dropped because bodies move
    // only in the plane.
    rb->AddForce({4, 0, 7}, ForceMode::Impulse);
    EXPECT_NEAR(rb->Velocity().x, 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(rb->Velocity().z, 0.0f);
    // An impulse off centre also spins the body.
    rb->AddForceAtPosition({0, 1, 0}, {0.5f, 0, 0}, ForceMode::Impulse);
    // An upward push to the right of the centre turns the body counter-clockwise, which is
    // positive.
    EXPECT_GT(rb->AngularVelocity(), 0.0f);
    // Replaces the whole velocity, including what the impulses added. Ten steps of 0.02 s at -3
    // then give -0.6.
    rb->SetVelocity({0, -3, 0});
    Physics(10);
    EXPECT_NEAR(ball->GetTransform().Position().y, -3.0f * 0.2f, 0.01f);
}

TEST_F(PhysicsWorldTest, KinematicBodiesMoveByVelocityOnly) {
    GameObject* ball = Ball({0, 0, 0}, 0.5f, BodyType::Kinematic);
    auto* rb = ball->GetComponent<Rigidbody>();
    // Gravity does not act on a kinematic body, so it stays at 0 until it gets a velocity.
    Physics(10);
    EXPECT_FLOAT_EQ(ball->GetTransform().Position().y, 0.0f);
    rb->SetVelocity({1, 0, 0});
    Physics(50);
    EXPECT_NEAR(ball->GetTransform().Position().x, 1.0f, 1e-3f);
    // The body must land on the target in one step. The velocity of 1 set earlier would add 0.02
    // if it still counted, far more than the tolerance.
    rb->MovePosition({3, 0, 0});
    Physics(1);
    EXPECT_NEAR(ball->GetTransform().Position().x, 3.0f, 1e-3f);
}

TEST_F(PhysicsWorldTest, ConstraintsAndConstantForce) {
    GameObject* ball = Ball({0, 0, 0}, 0.5f);
    auto* rb = ball->GetComponent<Rigidbody>();
    // With mass 1 the weight is 9.81, the same as the force below.
    rb->SetMass(1.0f);
    auto* push = ball->AddComponent<ConstantForce>();
    push->SetForce({0, 9.81f, 0});  // cancels gravity
    push->SetTorque(1.0f);
    // The velocity along x and the torque must both come to nothing. Movement in y stays free, and
    // only the balanced forces hold the ball there.
    rb->SetConstraints(FreezePositionX | FreezeRotationZ);
    rb->SetVelocity({5, 0, 0});
    Physics(50);
    EXPECT_NEAR(ball->GetTransform().Position().x, 0.0f, 1e-5f);
    EXPECT_NEAR(ball->GetTransform().Position().y, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(rb->AngularVelocity(), 0.0f);
}

TEST_F(PhysicsWorldTest, ChildCollidersMoveWithTheBodyAndScaleApplies) {
    GameObject* root = Ball({0, 0, 0}, 0.5f);
    root->GetComponent<Rigidbody>()->SetUseGravity(false);
    GameObject* arm = Runtime::CreateObject("arm");
    arm->GetTransform().SetParent(&root->GetTransform(), false);
    arm->GetTransform().SetLocalPosition({3, 0, 0});
    arm->GetTransform().SetLocalScale({2, 2, 2});
    arm->AddComponent<CircleCollider>()->SetRadius(0.5f);
    // Carries the new parent, position and scale to the world now, since no step runs before the
    // query.
    World().SyncTransforms();
    // The scaled circle reaches from x = 2 to 4. Without the scale it would end at 3.5 and miss
    // this point.
    EXPECT_EQ(World().OverlapCircle({3.9f, 0}, 0.05f, PhysicsLayers::kAll).size(), 1u);  // radius 1 after scale
    root->GetComponent<Rigidbody>()->SetVelocity({0, 1, 0});
    Physics(50);
    const auto found = World().OverlapCircle({3, 1}, 0.1f, PhysicsLayers::kAll);
    ASSERT_EQ(found.size(), 1u);
    // The arm has no Rigidbody of its own, so its collider belongs to the root's body and moved up
    // one unit with it.
    EXPECT_EQ(found[0]->AttachedRigidbody(), root->GetComponent<Rigidbody>());
}

TEST_F(PhysicsWorldTest, ConcavePolygonsAndDisabledColliders) {
    GameObject* l = Runtime::CreateObject("L");
    auto* poly = l->AddComponent<PolygonCollider>();
    // An L with its notch between 1 and 2 on both axes. The edge of its convex hull would run
    // through {1.5, 1.5}, so filling in the shape would make the notch query hit.
    poly->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_EQ(World().OverlapCircle({0.5f, 1.5f}, 0.1f, PhysicsLayers::kAll).size(), 1u);
    EXPECT_TRUE(World().OverlapCircle({1.5f, 1.5f}, 0.1f, PhysicsLayers::kAll).empty());  // the notch
    poly->SetEnabled(false);
    EXPECT_TRUE(World().OverlapCircle({0.5f, 1.5f}, 0.1f, PhysicsLayers::kAll).empty());
    // Disabling takes the shapes out of the world at once, not just out of query results.
    EXPECT_EQ(World().ShapeCount(), 0u);
    poly->SetEnabled(true);
    EXPECT_EQ(World().OverlapCircle({0.5f, 1.5f}, 0.1f, PhysicsLayers::kAll).size(), 1u);
}

TEST_F(PhysicsWorldTest, HandlersMayRemoveBodiesAtOnce) {
    // Two pools overlap where the tip arrives; the first handler switches the tip off, so the
    // second pool's contact with it is dropped instead of reaching a removed collider.
    std::vector<TriggerLog*> logs;
    for (float x : {0.0f, 0.5f}) {
        GameObject* pool = Box({x, 0, 0}, {2, 2, 1});
        pool->GetComponent<BoxCollider>()->SetIsTrigger(true);
        logs.push_back(pool->AddComponent<TriggerLog>());
    }
    GameObject* tip = Ball({10, 0, 0}, 0.2f);
    tip->GetComponent<Rigidbody>()->SetUseGravity(false);
    int calls = 0;
    GameObject* made = nullptr;
    // Both pools get the same handler, so the test holds whichever contact is delivered first. A
    // second call would mean that the switched-off tip was still reported.
    for (TriggerLog* l : logs) {
        l->onEnter = [&](Collider& other) {
            ++calls;
            other.GetGameObject().SetActive(false);
            made = Ball({-10, 0, 0}, 0.5f);  // and a new body, created in the handler
        };
    }
    Physics(1);
    // Inside both pools, which cover x from -1 to 1 and from -0.5 to 1.5, so one step finds two
    // contacts.
    tip->GetTransform().SetPosition({0.25f, 0, 0});
    Physics(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(tip->ActiveSelf());
    EXPECT_EQ(World().OverlapCircle({-10, 0}, 0.1f, PhysicsLayers::kAll).size(), 1u);
    Physics(10);  // the world goes on stepping with the new body, which falls
    ASSERT_NE(made, nullptr);
    // Ten steps are 0.2 s, a fall of about 0.2.
    EXPECT_LT(made->GetTransform().Position().y, -0.1f);
}

// Poses are only re-read when a transform changed: every kind of change up the chain (the
// parent moving, turning or scaling, a new parent, no parent) must still reach the collider.
TEST_F(PhysicsWorldTest, ACollidersPoseFollowsEveryChangeUpItsParentChain) {
    GameObject* grand = Runtime::CreateObject("grand");
    GameObject* parent = Runtime::CreateObject("parent");
    GameObject* other = Runtime::CreateObject("other");
    parent->GetTransform().SetParent(&grand->GetTransform());
    GameObject* box = Box({5, 0, 0}, {1, 4, 1});
    box->GetTransform().SetParent(&parent->GetTransform());
    // Runs one fixed step before the ray, so the pose is read again the way it is during play. A
    // miss gives -1.
    auto hitAt = [&] {
        Physics(1);
        RaycastHit hit;
        return World().Raycast(Vec2(0, 0), Vec2(1, 0), 100, PhysicsLayers::kAll, &hit) ? hit.distance : -1.0f;
    };
    EXPECT_NEAR(hitAt(), 4.5f, 1e-3f);
    EXPECT_NEAR(hitAt(), 4.5f, 1e-3f);  // nothing changed
    // The changes build on one another, so their order matters. Moving the grandparent by 2 puts
    // the box at 7 and its face at 6.5, and the half turn puts it at 2 - 5 = -3, behind the ray.
    // Scaling x by 2 then gives a centre of 2 + 2 * 5 = 12, a half width of 1 and a face at 11.
    const struct {
        const char* change;
        std::function<void()> apply;
        float distance;
    } steps[] = {
        {"grandparent moves",
         [&] {
             grand->GetTransform().SetLocalPosition({2, 0, 0});
         },
         6.5f},
        {"parent turns half round",
         [&] {
             parent->GetTransform().SetLocalEulerAngles({0, 0, 180});
         },
         -1.0f},
        {"parent turns back",
         [&] {
             parent->GetTransform().SetLocalEulerAngles({0, 0, 0});
         },
         6.5f},
        {"grandparent scales",
         [&] {
             grand->GetTransform().SetLocalScale({2, 1, 1});
         },
         11.0f},
        {"new parent elsewhere",
         [&] {
             other->GetTransform().SetPosition({-3, 0, 0});
             // Passing false keeps the local pose, so the old grandparent's offset and scale drop
             // out: -3 + 5 = 2, less the half width of 0.5, is 1.5.
             parent->GetTransform().SetParent(&other->GetTransform(), false);
         },
         1.5f},
        {"parent back at the root", [&] { parent->GetTransform().SetParent(nullptr, false); }, 4.5f},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.change);
        s.apply();
        // A frame of zero length lets frame work run without adding time. The fixed step comes
        // from hitAt.
        Runtime::Step(0.0f);
        EXPECT_NEAR(hitAt(), s.distance, 1e-3f);
    }
}
