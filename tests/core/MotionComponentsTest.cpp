/*
 * Checks the components that move or turn a transform: timed tweens, gradual rotation towards a
 * target, and a receiver that copies part of another object's movement. Each test places its
 * objects, starts the motion and advances whole frames with Step, then compares the pose with a
 * value worked out by hand. Tween times are multiples of kDt, so the number of steps gives the
 * share of the way covered.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "TestHarness.h"
#include "core/BodyController.h"
#include "core/ImpactReceiver.h"
#include "core/TransformTweener.h"

using namespace Engine;
using namespace CoreFramework;

namespace {

// The tests turn about this one axis so that angles add and halve as plain numbers.
Quat AboutZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1));
}

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// A quaternion and its negative are the same rotation, hence the absolute value. For unit
// quaternions the dot product is the cosine of half the angle between them, so a tolerance of 1e-4
// still accepts a difference of about 1.6 degrees.
void ExpectSameRotation(Quat a, Quat b, float eps = 1e-4f) {
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, eps);
}

class MotionComponentsTest : public Testing::EngineTest {
protected:
    template <class T>
    T* Make(const char* name, Vec3 at = Vec3(0)) {
        GameObject* obj = Runtime::CreateObject(name);
        obj->GetTransform().SetPosition(at);
        T* made = obj->AddComponent<T>();
        Step();  // tweens are started inside frames, where the frame time is known
        return made;
    }
    // Unlike Make, this runs no frame, so a test can still set the receiver's parent and position
    // before its first one.
    ImpactReceiver* MakeReceiver(GameObject* effector, float sensitivity, float lerpDegree = 1) {
        return Runtime::CreateObject("Decoration")
            ->AddComponent<ImpactReceiver>(
                ImpactReceiver::Settings{&effector->GetTransform(), sensitivity, lerpDegree});
    }
};

// With a time of 0 the tween does not jump to its target: the object keeps its starting position.
TEST_F(MotionComponentsTest, AZeroTimeTweenEndsAtOnceWhereItStarted) {
    auto* tweener = Make<TransformTweener>("Mover", {1, 2, 0});
    tweener->MakeTween({5, 5, 0}, AboutZ(90), 0, Space::World);
    EXPECT_FALSE(tweener->IsTweening());
    Step(3);
    ExpectNear(tweener->GetTransform().Position(), {1, 2, 0});
}

TEST_F(MotionComponentsTest, APoseTweenStepsLinearlyAndStopsJustShortOfTheTarget) {
    auto* tweener = Make<TransformTweener>("Mover");
    const float time = 10 * kDt;
    tweener->MakeTween({10, 0, 0}, AboutZ(90), time, Space::World);
    ExpectNear(tweener->GetTransform().Position(), {0, 0, 0});  // ratio 0 applied at once
    Step(5);
    ExpectNear(tweener->GetTransform().Position(), {5, 0, 0}, 1e-3f);
    ExpectSameRotation(tweener->GetTransform().Rotation(), AboutZ(45));
    // Fifteen frames have now passed for a tween of ten. The last pose applied was at ratio 9/10,
    // so x rests at 9 and is not snapped to 10.
    Step(10);
    EXPECT_FALSE(tweener->IsTweening());
    EXPECT_NEAR(tweener->GetTransform().Position().x, 9, 1e-3f);  // the last step below the time
}

TEST_F(MotionComponentsTest, ANewTweenStopsTheOldOneAndStartsFromThePoseReached) {
    auto* tweener = Make<TransformTweener>("Mover");
    tweener->MakeTween({10, 0, 0}, Quat(1, 0, 0, 0), 10 * kDt, Space::World);
    Step(4);
    const Vec3 reached = tweener->GetTransform().Position();
    // After four frames x is about 4, so this tween runs from (4, 0, 0) to (4, 10, 0) and is at y
    // = 5 five frames later. Were the first tween still running, x would go on towards 10.
    tweener->MakeTween(reached + Vec3(0, 10, 0), Quat(1, 0, 0, 0), 10 * kDt, Space::World);
    Step(5);
    EXPECT_NEAR(tweener->GetTransform().Position().x, reached.x, 1e-3f);  // the first no longer pulls
    EXPECT_NEAR(tweener->GetTransform().Position().y, 5, 1e-3f);
}

TEST_F(MotionComponentsTest, LocalTweensMoveRelativeToTheParentAndNodeTweensAimAtTheNode) {
    GameObject* parent = Runtime::CreateObject("Parent");
    parent->GetTransform().SetPosition({100, 0, 0});
    auto* tweener = Make<TransformTweener>("Child");
    tweener->GetTransform().SetParent(&parent->GetTransform(), false);
    // The parent stands at x = 100, so a tween that mixed up local and world positions would show
    // in the local x.
    tweener->MakeTween({0, 10, 0}, Quat(1, 0, 0, 0), 10 * kDt, Space::Self);
    Step(5);
    ExpectNear(tweener->GetTransform().LocalPosition(), {0, 5, 0}, 1e-3f);

    // A node tween heads for the node's own (local) position and its world rotation.
    GameObject* holder = Runtime::CreateObject("Holder");
    holder->GetTransform().SetPosition({0, 50, 0});
    holder->GetTransform().SetRotation(AboutZ(40));
    GameObject* target = Runtime::CreateObject("Target");
    target->GetTransform().SetParent(&holder->GetTransform(), false);
    target->GetTransform().SetLocalPosition({4, 0, 0});
    target->GetTransform().SetLocalRotation(AboutZ(20));
    auto* free = Make<TransformTweener>("Free");
    free->MakeTween(&target->GetTransform(), 10 * kDt);
    Step(5);
    // Position and rotation come from different spaces. The target's local x is 4, so halfway is 2
    // and the holder's offset of 50 does not appear; its world rotation is 40 + 20 = 60 degrees,
    // so halfway is 30.
    ExpectNear(free->GetTransform().Position(), {2, 0, 0}, 1e-3f);
    ExpectSameRotation(free->GetTransform().Rotation(), AboutZ(30));
}

TEST_F(MotionComponentsTest, RotateGradualBlendsFromTheLocalRotationIntoTheChosenSpace) {
    GameObject* parent = Runtime::CreateObject("Parent");
    parent->GetTransform().SetRotation(AboutZ(90));
    auto* body = Make<BodyController>("Body");
    body->GetTransform().SetParent(&parent->GetTransform(), false);
    body->GetTransform().SetLocalRotation(AboutZ(10));

    body->RotateGradual(AboutZ(50), 1, Space::Self);
    ExpectSameRotation(body->GetTransform().LocalRotation(), AboutZ(50));
    // Halfway from the 50 degrees just reached to 70 gives 60.
    body->RotateGradual(AboutZ(70), 0.5f, Space::Self);
    ExpectSameRotation(body->GetTransform().LocalRotation(), AboutZ(60));
    // t = 0 copies the local rotation into world space.
    body->RotateGradual(AboutZ(0), 0, Space::World);
    // With the parent at 90 degrees, a local 60 was 150 in the world. The blend into world space
    // starts from the local value, so even t = 0 turns the body, to 60 in the world.
    ExpectSameRotation(body->GetTransform().Rotation(), AboutZ(60));

    body->RotateToGradual({0, 0, 0}, 1, Space::Self, Vec3(0, 0, 25));  // the point plays no part
    ExpectSameRotation(body->GetTransform().LocalRotation(), AboutZ(25));
    auto* looker = Make<BodyController>("Looker");
    // Without the extra angles the point does count: seen from the origin, (5, 0, 0) lies along
    // +x, and t = 1 turns the looker fully towards it.
    looker->RotateToGradual({5, 0, 0}, 1, Space::World);
    ExpectNear(looker->GetTransform().Forward(), {1, 0, 0});
}

TEST_F(MotionComponentsTest, AnImpactReceiverPassesOnItsShareOfEachFramesMovementLocally) {
    GameObject* effector = Runtime::CreateObject("Camera");
    GameObject* parent = Runtime::CreateObject("Holder");
    parent->GetTransform().SetPosition({0, -50, 0});
    effector->GetTransform().SetLocalPosition({0, 7, 0});  // where it is when the receiver starts
    auto* receiver = MakeReceiver(effector, 0.5f);
    receiver->GetTransform().SetParent(&parent->GetTransform(), false);
    receiver->GetTransform().SetLocalPosition({1, 1, 0});
    // The first frame must not move the receiver: the effector's 7 is its starting point, not a
    // movement. Taken as a movement it would add 3.5.
    Step();
    ExpectNear(receiver->GetTransform().LocalPosition(), {1, 1, 0});
    effector->GetTransform().SetLocalPosition({0, 5, 0});
    Step();
    // The effector went from 7 to 5, and half of -2 takes y from 1 to 0. The parent's offset of
    // -50 plays no part because the share is added to the local position.
    ExpectNear(receiver->GetTransform().LocalPosition(), {1, 0, 0});
    effector->GetTransform().SetLocalPosition({4, 5, 0});
    Step();
    ExpectNear(receiver->GetTransform().LocalPosition(), {3, 0, 0});
    receiver->SetReceiving(false);
    effector->GetTransform().SetLocalPosition({0, 0, 0});
    Step();
    // The effector moved by (-4, -5, 0), but with receiving off none of it is passed on.
    ExpectNear(receiver->GetTransform().LocalPosition(), {3, 0, 0});
}

TEST_F(MotionComponentsTest, AnImpactReceiverClampsItsSensitivityAndSmoothsByItsLerpDegree) {
    GameObject* effector = Runtime::CreateObject("Camera");
    auto* receiver = MakeReceiver(effector, 3, 0.25f);
    Step();
    EXPECT_FLOAT_EQ(receiver->Sensitivity(), 1);
    effector->GetTransform().SetLocalPosition({8, 0, 0});
    Step();
    // The sensitivity of 3 was clamped to 1, so a movement of 8 gives 8, of which a lerp degree of
    // 0.25 applies 2 in this frame.
    ExpectNear(receiver->GetTransform().LocalPosition(), {2, 0, 0});
}

}  // namespace
