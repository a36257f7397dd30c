#include <gtest/gtest.h>

#include "DiggingHarness.h"

using namespace Engine;
using namespace Orvane::Maplewick;

namespace {
class CamFollowerTest : public Testing::DiggingTest {
protected:
    float CamY() const { return camFollower->GetTransform().Position().y; }
    Vec2 TipScreen() const {
        const Vec3 p = tip->GetTransform().Position();
        return ToScreen({p.x, p.y});
    }
};
}  // namespace

TEST_F(CamFollowerTest, TheTargetHeightIsClampedBetweenTheFloorMarkerAndTheCeiling) {
    struct Case {
        float tipY, expected;
    } cases[] = {{20, 15}, {15, 15}, {3, 3}, {-1.9f, -1.9f}, {-2, -2}, {-7, -2}};
    camFollower->GetTransform().SetPosition({0.5f, 1, -14});
    creator->Disable();  // the tip stays where it is put
    for (const Case& c : cases) {
        tip->GetTransform().SetPosition({3, c.tipY, 0});
        const Vec3 target = camFollower->GetTargetCamPosition(tip);
        EXPECT_FLOAT_EQ(target.y, c.expected) << c.tipY;
        EXPECT_EQ(target.x, 0.5f);
        EXPECT_EQ(target.z, -14.0f);
    }
    EXPECT_EQ(CamFollower::ClampHeight(5, 8, 3), 8);  // an empty range gives the floor
}

TEST_F(CamFollowerTest, EachFrameClosesRateTimesFrameTimeOfTheGap) {
    CamFollower::Settings follow;
    follow.smoothSpeed = 0.125f;
    camFollower->Configure(follow);
    creator->Disable();
    tip->GetTransform().SetPosition({0, 10, 0});
    input->Press(Now(), TipScreen());  // the press is far from the tip's segment: nothing selected
    Step(3);
    EXPECT_EQ(CamY(), 0.0f);
    input->Release(Now(), TipScreen());
    Step();

    tip->GetTransform().SetPosition({0, -0.5f, 0});
    input->Press(Now(), TipScreen());
    Step(3);
    ASSERT_EQ(camFollower->SelectedRootHead(), tip);
    ASSERT_TRUE(camFollower->IsFollowing());
    tip->GetTransform().SetPosition({0, 10, 0});  // far up, below the ceiling
    auto closes = [&](int frames) {
        const float before = CamY();
        Step(frames);
        return (CamY() - before) / ((10 - before) * 0.125f * kDt);
    };
    // The press's first hold already counts as movement: one move per frame.
    ASSERT_GE(glm::length(inputManager->TotalTouchMovement), 0.3f);
    EXPECT_NEAR(closes(1), 1.0f, 1e-2f);
    // A finger that has hardly moved: the move shifts from the frame's end to the next frame,
    // so one frame passes without a move, and then it is again one move per frame.
    inputManager->TotalTouchMovement = Vec3(0);
    EXPECT_NEAR(closes(1), 0.0f, 1e-6f);
    EXPECT_NEAR(closes(4), 4.0f, 4e-2f);
}

TEST_F(CamFollowerTest, ATapShorterThanTheDelayAndAReleaseStopTheFollow) {
    creator->Disable();
    input->Press(Now(), TipScreen());
    Step(1, 0.005f);  // released before the 0.01 s delay
    input->Release(Now(), TipScreen());
    Step(1, 0.005f);
    Step(10);
    EXPECT_FALSE(camFollower->IsFollowing());
    EXPECT_EQ(CamY(), 0.0f);

    input->Press(Now(), TipScreen());
    Step(3);
    EXPECT_TRUE(camFollower->IsFollowing());
    input->Release(Now(), TipScreen());
    Step();
    EXPECT_FALSE(camFollower->IsFollowing());
    const float stoppedAt = CamY();
    Step(10);
    EXPECT_EQ(CamY(), stoppedAt);  // it keeps its last position
}
