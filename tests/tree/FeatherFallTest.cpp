#include "tree/FeatherFall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "CoinCounter.h"
#include "GameHarness.h"
#include "levels/LevelSceneBuilder.h"
#include "platform/BoxCollider.h"
#include "platform/ConstantForce.h"
#include "platform/PhysicsWorld.h"
#include "platform/Rigidbody.h"
#include "tree/Leaf.h"
#include "tree/TreeManager.h"

using namespace Engine;
using namespace Orvane::Maplewick;
using Orvane::Maplewick::TreeComponent::FeatherFall;

namespace {

class FeatherFallTest : public Testing::GameTest {
protected:
    struct Flat {
        GameObject* obj;
        Rigidbody* body;
        FeatherFall* feather;
    };
    /// A flat 1 x 0.1 board of mass 0.1, turned `degrees` about the view axis.
    Flat MakeFlat(Vec3 at, float degrees, bool feather) {
        GameObject* obj = Runtime::CreateObject("Flat");
        obj->GetTransform().SetPosition(at);
        // A positive angle lifts the right edge, so the board slopes down to the left.
        obj->GetTransform().SetRotation(glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1)));
        auto* body = obj->AddComponent<Rigidbody>();
        body->SetMass(0.1f);
        obj->AddComponent<BoxCollider>()->SetSize({1.0f, 0.1f, 0.4f});
        // Stays null for a plain board, so callers that pass false may use only obj and body.
        FeatherFall* f = nullptr;
        if (feather) {
            // The reduced upward force is read back from this component in the weight test, so it
            // has to sit on the same object as FeatherFall.
            obj->AddComponent<ConstantForce>();
            f = obj->AddComponent<FeatherFall>();
        }
        return {obj, body, f};
    }
};

// The tree's own leaves: a poisoned tree lets them go, and each sinks far more slowly than a
// body in free fall from the same height while rocking from side to side.
TEST_F(FeatherFallTest, APoisonedTreesLeavesSinkSlowlyAndSwayFromSideToSide) {
    Levels::TreeDefinition tree;
    tree.fruit.push_back({});
    auto info = std::make_shared<LevelsInfo>();
    info->levels.push_back({1});
    Runtime::RegisterScene("TreeScene", [info, tree](Scene& s) {
        Levels::LevelSceneBuilder::BuildSpine(s, info);
        Testing::CoinCounter::Build(s);
        Levels::LevelSceneBuilder::BuildTree(s, Testing::PlayedLevel(), tree, Levels::PotDefinition{});
    });
    Runtime::LoadSceneNow("TreeScene");
    Step();
    auto* trees = Testing::PlayedLevel().tree.Get();
    // The crown's leaves hang on bodies; the bush's at the foot stay put.
    std::erase_if(trees->stableLeaves, [](auto* leaf) { return leaf->isBush; });
    ASSERT_GE(trees->stableLeaves.size(), 3u);
    StepSeconds(2);  // the model has popped in: the leaves stand where they stay
    std::vector<Vec3> start;
    for (auto* leaf : trees->stableLeaves) {
        ASSERT_NE(leaf->_body, nullptr);
        start.push_back(leaf->GetTransform().Position());
    }
    Step(30);  // held: nothing moves before the poison
    for (size_t i = 0; i < start.size(); ++i)
        EXPECT_LT(glm::length(trees->stableLeaves[i]->GetTransform().Position() - start[i]), 1e-4f);

    Rigidbody* stone = MakeFlat(start[0] + Vec3(5, 0, 0), 0, false).body;
    trees->Poison();
    std::vector<int> signChanges(start.size(), 0);
    std::vector<float> lastVx(start.size(), 0);
    const double seconds = 2.5;
    const double end = Now() + seconds;
    while (Now() < end) {
        Step();
        for (size_t i = 0; i < start.size(); ++i) {
            const float vx = trees->stableLeaves[i]->_body->Velocity().x;
            if (std::abs(vx) < 0.02f) continue;  // too slow to count as a swing
            if (lastVx[i] != 0 && (vx > 0) != (lastVx[i] > 0)) ++signChanges[i];
            lastVx[i] = vx;
        }
    }
    const float stoneDrop = start[0].y - stone->GetTransform().Position().y;
    for (size_t i = 0; i < start.size(); ++i) {
        const float drop = start[i].y - trees->stableLeaves[i]->GetTransform().Position().y;
        EXPECT_GT(drop, 0.1f) << "leaf " << i << " did not fall";
        EXPECT_LT(drop, stoneDrop * 0.5f) << "leaf " << i << " fell like a stone";
        EXPECT_GE(signChanges[i], 1) << "leaf " << i << " never swung back";
    }
}

TEST_F(FeatherFallTest, AFlatObjectGetsNoSlideAndATiltedOneSlidesDownItsSlope) {
    // A level object must give exactly zero; normalising a slope of zero length would yield NaN
    // instead.
    EXPECT_EQ(FeatherFall::SlideDirection({0, 1, 0}), Vec3(0, 0, 0));
    const float a = glm::radians(30.0f);
    const Vec3 tiltedUp(-std::sin(a), std::cos(a), 0);  // turned 30 degrees to the left
    // For 30 degrees the normal is (-0.5, 0.866, 0). Straight down with its part along that normal
    // removed is about (-0.433, -0.25, 0), whose length is 0.5, the sine of the tilt.
    const Vec3 s = FeatherFall::SlideDirection(tiltedUp);
    EXPECT_NEAR(glm::dot(s, tiltedUp), 0, 1e-6f);     // along the plane
    EXPECT_NEAR(glm::length(s), std::sin(a), 1e-6f);  // as long as the tilt's sine
    EXPECT_LT(s.y, 0);                                // downhill
    EXPECT_LT(s.x, 0);                                // towards the low edge
}

TEST_F(FeatherFallTest, TheUpwardForceCancelsItsShareOfTheWeightAndTheRimHasOppositePairs) {
    Flat f = MakeFlat({0, 0, 0}, 0, true);
    Step();
    const Vec2 g = PhysicsWorld::Instance().Gravity();
    // The 0.1 is the mass set in MakeFlat. AntigravityForce is the full weight turned upward, but
    // only 0.8 of it is applied, so a fifth of the weight still pulls the board down.
    EXPECT_NEAR(f.feather->AntigravityForce().y, -g.y * 0.1f, 1e-5f);
    EXPECT_NEAR(f.obj->GetComponent<ConstantForce>()->Force().y, -g.y * 0.1f * 0.8f, 1e-5f);
    const auto& rim = f.feather->EdgePoints();
    // Points i and i + 4 face each other through the centre, so the same push at either one turns
    // the body in opposite senses.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(rim[static_cast<size_t>(i)], -rim[static_cast<size_t>(i + 4)]);
}

TEST_F(FeatherFallTest, AnUpsideDownObjectIsStillPuffedTowardsTheSky) {
    Flat f = MakeFlat({0, 0, 0}, 180, true);
    StepSeconds(0.5);
    // Falling, so the puff pushes along the sky-side normal: local -y, which is world up.
    EXPECT_LT(f.feather->LastPuffPower().y, 0);
    // The puff is stored in local space and has to be rotated before it can be compared with world
    // up.
    const Vec3 worldPuff = f.obj->GetTransform().TransformDirection(f.feather->LastPuffPower());
    EXPECT_GT(worldPuff.y, 0);
}

TEST_F(FeatherFallTest, EqualDelaysPuffAtAFixedIntervalAndABodyAtRestIsNeverPuffed) {
    Flat resting = MakeFlat({0, 0, 0}, 0, true);
    // A kinematic body is not moved by gravity, so this board stays at rest for the whole run.
    resting.body->SetBodyType(BodyType::Kinematic);
    Flat f = MakeFlat({5, 0, 0}, 10, true);
    // Equal limits leave no room for a random delay, which makes the interval testable.
    f.feather->mPuffDelayMin = f.feather->mPuffDelayMax = 0.25f;
    int puffs = 0;
    Vec3 last = f.feather->LastPuffPower();
    double firstPuff = -1, lastPuff = -1;
    std::vector<double> gaps;
    for (int i = 0; i < 120; ++i) {
        Step();
        // A puff is noticed by the change in its power, so the count relies on successive puffs
        // differing.
        if (f.feather->LastPuffPower() != last) {
            last = f.feather->LastPuffPower();
            if (lastPuff >= 0) gaps.push_back(Now() - lastPuff);
            if (firstPuff < 0) firstPuff = Now();
            lastPuff = Now();
            ++puffs;
        }
    }
    // Without this the loop below could pass with no gaps to look at.
    ASSERT_GE(gaps.size(), 3u);
    // Puffs land on frames, so a gap runs from 0.25 s to about one frame more; the half frame
    // centres the tolerance on that span.
    for (double gap : gaps) EXPECT_NEAR(gap, 0.25 + kDt / 2, kDt);  // the next frame after 0.25 s
    EXPECT_EQ(resting.feather->LastPuffPower(), Vec3(0, 0, 0));
}

}  // namespace
