/*
 * Exercises the physics-driven input follower on its own, without a controller or a camera. SetUp
 * builds one from a template with gain 10 and initializes it at depth -0.5 and scale 0.2; the
 * tests place it with SetPosition, aim it with MovePosition and step physics in 0.02 s slices.
 * Layers are global state, so they are reset before and after each test.
 */
#include <gtest/gtest.h>

#include <limits>

#include "TestHarness.h"
#include "input/InputFollower.h"
#include "platform/BoxCollider.h"
#include "platform/PhysicsLayers.h"
#include "platform/PhysicsWorld.h"
#include "platform/Rigidbody.h"

using namespace Engine;
using Orvane::Maplewick::Input::InputFollower;

namespace {
class InputFollowerTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PhysicsLayers::Reset();
        PhysicsWorld::Instance().SetGravity({0, -9.81f});
        follower = Runtime::Instantiate(InputFollower::MakeTemplate(10))->GetComponent<InputFollower>();
        follower->Initialize(-0.5f, 0.2f, nullptr);
    }
    void TearDown() override {
        EngineTest::TearDown();
        PhysicsLayers::Reset();
    }
    // The layer name also serves as the object name. Boxes are solid unless `trigger` is set.
    GameObject* Box(const char* layer, Vec2 center, Vec2 size, bool trigger = false) {
        GameObject* obj = Runtime::CreateObject(layer);
        obj->SetLayer(PhysicsLayers::NameToLayer(layer));
        obj->GetTransform().SetPosition({center.x, center.y, 0});
        auto* box = obj->AddComponent<BoxCollider>();
        box->SetSize({size.x, size.y, 1});
        box->SetIsTrigger(trigger);
        return obj;
    }
    InputFollower* follower = nullptr;
};
}  // namespace

TEST_F(InputFollowerTest, PositionAlwaysReportsTheFollowersDepth) {
    follower->SetPosition({1, 2, 7});
    EXPECT_EQ(follower->GetTransform().Position(), Vec3(1, 2, -0.5f));
    follower->GetTransform().SetPosition({1, 2, 3});  // drifted in depth
    EXPECT_EQ(follower->Position(), Vec3(1, 2, -0.5f));
    EXPECT_EQ(follower->GetTransform().LocalScale(), Vec3(0.2f));
}

TEST_F(InputFollowerTest, VelocityIsTheRemainingDistanceTimesTheGainAndIsCutWithinHalfAUnit) {
    follower->SetPosition({3, 3, 0});
    Step();
    follower->MovePosition({3.4f, 3, 99});
    EXPECT_NEAR(follower->Body()->Velocity().x, 0.4f * 10, 1e-5f);
    EXPECT_EQ(follower->TargetPos(), Vec3(3.4f, 3, -0.5f));
    Step(1, 0.02f);  // the next physics step stops it first: it is already within 0.5
    EXPECT_EQ(follower->Body()->Velocity(), Vec3(0));
    EXPECT_NEAR(follower->Position().x, 3.0f, 1e-5f);

    follower->MovePosition({5, 3, 0});  // 2 away: it moves, and no gravity pulls it down
    Step(1, 0.02f);
    // By the gain, 2 units away asks for a speed of 20, about 0.4 units in one 0.02 s step, so 3.1
    // leaves a wide margin.
    EXPECT_GT(follower->Position().x, 3.1f);
    EXPECT_NEAR(follower->Position().y, 3.0f, 1e-4f);
}

TEST_F(InputFollowerTest, UntilTheFirstTargetAFollowerNearTheOriginIsHeldStill) {
    // Depth matters here: at the fixture's -0.5 the point (0.3, 0) would be about 0.58 from the
    // origin, outside the 0.5 cut, while in the plane it is 0.3 away and inside it.
    follower->Initialize(0, 0.2f, nullptr);  // in the origin's plane
    follower->SetPosition({0.3f, 0, 0});
    Step();
    follower->Body()->SetVelocity({5, 0, 0});
    Step(1, 0.02f);
    EXPECT_NEAR(follower->Position().x, 0.3f, 1e-5f);  // the origin is the target
}

TEST_F(InputFollowerTest, ARockStopsItButTheDigAreaAndTriggersDoNot) {
    Box("DigArea", {0, 0}, {20, 20}, true);
    // This box is solid and spans x 2 to 3, right across the path, so something other than the
    // trigger flag has to let the follower through.
    Box("Ground", {2.5f, 0}, {1, 1});
    Box("Rock", {5, 0}, {1, 4});
    follower->SetPosition({0, 0, 0});
    Step();
    // The target lies beyond the rock and is set again before each step, so the follower keeps
    // pushing for 2.4 s. By the gain alone the first step asks for 2 units, twice the rock's
    // thickness, so a follower that jumped through would fail too.
    for (int i = 0; i < 120; ++i) {
        follower->MovePosition({10, 0, 0});
        Step(1, 0.02f);
    }
    // The rock's face is at x = 4.5; the follower's radius is 0.2.
    EXPECT_NEAR(follower->Position().x, 4.3f, 0.05f);
}

TEST_F(InputFollowerTest, NonFiniteTargetsAreIgnored) {
    follower->SetPosition({1, 1, 0});
    follower->MovePosition({3, 1, 0});
    // Taken after a valid move, so the refused calls below must leave a running motion and its
    // target alone. One bad coordinate is enough for a refusal.
    const Vec3 v = follower->Body()->Velocity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    follower->MovePosition({nan, 1, 0});
    follower->MovePosition({1, inf, 0});
    follower->SetPosition({inf, 0, 0});
    EXPECT_EQ(follower->Body()->Velocity(), v);
    EXPECT_EQ(follower->Position(), Vec3(1, 1, -0.5f));
    EXPECT_EQ(follower->TargetPos(), Vec3(3, 1, -0.5f));
}
