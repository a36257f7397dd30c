#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "DiggingHarness.h"
#include "roots/RootManager.h"

using namespace Engine;
using namespace Orvane::Maplewick;
using Orvane::Maplewick::Input::InputController;
using Orvane::Maplewick::Input::MaxDistanceSetter;

namespace {
class InputControllerTest : public Testing::DiggingTest {
protected:
    Vec2 TipScreen() const {
        const Vec3 p = tip->GetTransform().Position();
        return ToScreen({p.x, p.y});
    }
};
}  // namespace

// The whole chain: a scripted drag steers the follower into a rock; the follower's positions
// become dig points, the tunnel is cut, segments grow along it with the taper, and the camera
// follows within its clamp.
TEST_F(InputControllerTest, AScriptedDragDigsATunnelThatStopsAtTheRock) {
    ASSERT_EQ(creator->RootParts().size(), 1u);
    const double areaAtStart = SoilArea();
    EXPECT_FALSE(InSoil({0, -0.5f}));  // the first hole at the start point
    EXPECT_TRUE(InSoil({0, -2.0f}));

    const std::vector<Vec2> path = {TipScreen(), ToScreen({0.8f, -2.0f}), ToScreen({0.3f, -4.3f})};
    const double releaseAt = input->Drag(Now(), path, 180.0f);

    std::vector<Vec3> followerPositions;
    std::map<int, size_t> partsAfterIndex;  // creator's handled points -> segment count
    std::vector<float> cameraHeights;
    const float cameraStart = camFollower->GetTransform().Position().y;
    while (Now() < releaseAt + 0.2) {
        Step();
        followerPositions.push_back(controller->inputFollower->Position());
        partsAfterIndex[creator->LastIndex()] = creator->RootParts().size();
        cameraHeights.push_back(camFollower->GetTransform().Position().y);
    }
    Step(3);
    partsAfterIndex[creator->LastIndex()] = creator->RootParts().size();

    // The follower stopped on the rock's top face (radius 0.2), though the finger went below it.
    const float lowest = std::min_element(followerPositions.begin(), followerPositions.end(), [](Vec3 a, Vec3 b) {
                             return a.y < b.y;
                         })->y;
    EXPECT_GT(lowest, kRockTop + 0.15f);
    EXPECT_LT(lowest, kRockTop + 0.3f);

    // Dig points: the start, then follower positions, each at least 0.3 from the one before.
    const auto& points = digging->totalClipPoints;
    ASSERT_GT(points.size(), 8u);
    EXPECT_EQ(points, digging->simplifiedClipPoints);
    for (size_t i = 1; i < points.size(); ++i) {
        EXPECT_GE(glm::distance(points[i], points[i - 1]), 0.3f) << i;
        EXPECT_EQ(points[i].z, 0.0f);
        const bool isFollowerPosition = std::any_of(followerPositions.begin(), followerPositions.end(), [&](Vec3 f) {
            return glm::distance(Vec2(f), Vec2(points[i])) < 1e-5f;
        });
        EXPECT_TRUE(isFollowerPosition) << i;
        EXPECT_GE(points[i].y, kRockTop);  // nothing was dug past the rock
    }

    // The soil lost area, and the path is open ground now.
    EXPECT_LT(SoilArea(), areaAtStart - 1.0);
    for (const Vec3& p : points) EXPECT_FALSE(InSoil({p.x, p.y})) << p.x << ", " << p.y;
    EXPECT_TRUE(InSoil({-3.5f, -1.0f}));  // far from the path the soil is untouched

    // Segments: one on the start point, then ceil(gap / 0.11) for each accepted point.
    ASSERT_EQ(creator->LastIndex(), static_cast<int>(points.size()));
    size_t expectedTotal = 1;
    for (size_t i = 1; i < points.size(); ++i) {
        const size_t expected = static_cast<size_t>(std::ceil(glm::distance(points[i], points[i - 1]) / 0.11f));
        expectedTotal += expected;
        EXPECT_EQ(partsAfterIndex.at(static_cast<int>(i + 1)) - partsAfterIndex.at(static_cast<int>(i)), expected)
            << "point " << i;
    }
    EXPECT_EQ(creator->RootParts().size(), expectedTotal);

    // Taper: the newest min(30, n / 3) segments run along the curve from 0 at the tip; the body
    // from 2 at the oldest toward 1.
    const int n = static_cast<int>(creator->RootParts().size());
    const int k = std::min(30, n / 3);
    for (int j = 0; j < k; ++j)
        EXPECT_NEAR(creator->RootParts()[static_cast<size_t>(n - 1 - j)]->GrowthRatio,
                    curve.Evaluate(static_cast<float>(j) / static_cast<float>(k)), 1e-5f);
    for (int j = 0; j < n - k; ++j)
        EXPECT_NEAR(creator->RootParts()[static_cast<size_t>(j)]->GrowthRatio,
                    curve.Evaluate(2.0f - static_cast<float>(j) / static_cast<float>(n - k)), 1e-5f);
    EXPECT_NEAR(creator->RootParts().back()->GrowthRatio, 0.3f, 1e-6f);

    // The tip rides on the newest segment, and the drag has ended.
    EXPECT_EQ(tip->GetTransform().Position(), creator->RootParts().back()->GetTransform().Position());
    EXPECT_EQ(controller->selectedRootHead, nullptr);

    // The camera followed the tip down but never below its floor.
    for (float y : cameraHeights) {
        EXPECT_LE(y, cameraStart);
        EXPECT_GE(y, kFloor - 1e-4f);
    }
    EXPECT_LT(cameraHeights.back(), kFloor + 0.05f);
}

TEST_F(InputControllerTest, APressFarFromEveryTipSelectsNoneAndDigsNothing) {
    input->Drag(Now(), {ToScreen({2.5f, -1.0f}), ToScreen({2.5f, -2.5f})}, 180.0f);
    StepSeconds(1.0);
    EXPECT_EQ(controller->selectedRootHead, nullptr);
    EXPECT_EQ(digging->totalClipPoints.size(), 1u);
    EXPECT_EQ(creator->RootParts().size(), 1u);
}

TEST_F(InputControllerTest, PressesThatMissTheDigAreaOrLieOffScreenAreIgnored) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (Vec2 bad : {ToScreen({0, 1.5f}), Vec2(-30, 400), Vec2(270, 5000)}) {
        input->Press(Now(), bad);
        Step();
        EXPECT_FALSE(controller->isInputFollowerChose);
        input->Release(Now(), bad);
        Step();
    }
    InputState::PushMouseButton(0, true, {nan, 100});  // refused by the input state itself
    controller->OnDown();
    controller->OnHold();
    EXPECT_FALSE(controller->isInputFollowerChose);
    EXPECT_EQ(digging->totalClipPoints.size(), 1u);
}

TEST_F(InputControllerTest, DraggingAwayFromTheFollowerEndsTheDrag) {
    input->Press(Now(), TipScreen());
    Step(2);
    ASSERT_EQ(controller->selectedRootHead, tip);
    EXPECT_EQ(Testing::PlayedLevel().maxDistance.Get()->selectedController, digging);
    EXPECT_FLOAT_EQ(Testing::PlayedLevel().maxDistance.Get()->maxDistance, 10.0f);
    input->Move(Now(), ToScreen({0, -2.2f}));  // 1.7 below the follower: more than 1.5 x 1.0
    Step();
    EXPECT_EQ(controller->selectedRootHead, nullptr);
    EXPECT_FALSE(controller->isInputFollowerChose);
    EXPECT_EQ(Testing::PlayedLevel().maxDistance.Get()->selectedController, nullptr);
    EXPECT_FLOAT_EQ(Testing::PlayedLevel().maxDistance.Get()->maxDistance, 2.0f);
    EXPECT_EQ(controller->SelectedDiggingController(), digging);  // kept for the finishing dig
    EXPECT_EQ(controller->SelectedDiggingControllerAtStart(), nullptr);
}

TEST_F(InputControllerTest, SelectionPrefersTheNearerLastSegmentAndSkipsRootsThatCannotMove) {
    // A second root beside the first: tips at (0, -0.5) and (0.8, -0.5).
    Runtime::BeginBatch();
    GameObject* rootObj = Runtime::CreateObject("Root2");
    auto* creator2 = rootObj->AddComponent<RootCreator>(Testing::PlayedLevel());
    auto* digging2 = rootObj->AddComponent<Digging::DiggingController>(Testing::PlayedLevel());
    Testing::PlayedLevel().lastDug.Set(digging2);
    GameObject* start = Runtime::CreateObject("Start2");
    start->GetTransform().SetParent(&rootObj->GetTransform());
    start->GetTransform().SetPosition({0.8f, -0.5f, 0});
    digging2->Configure({&start->GetTransform(), 0.3f, 0.1f});
    RootCreator::Settings root2;
    root2.digging = digging2;
    creator2->Configure(std::move(root2));
    auto* tip2 = Runtime::CreateObject("Tip2")->AddComponent<Digging::RootHead>(Testing::PlayedLevel());
    tip2->Configure({creator2, nullptr});
    Runtime::EndBatch();
    Step();
    // The controller collected the tips when it started; collect again with the new one.
    Runtime::Destroy(&controller->GetGameObject());
    Step();
    controller = Runtime::CreateObject("InputController2")->AddComponent<InputController>(Testing::PlayedLevel());
    Testing::PlayedLevel().steering.Set(controller);
    InputController::Settings reach;
    reach.perceptionRadius = 1.0f;
    controller->Configure(reach);
    Step();

    EXPECT_EQ(controller->GetSelectedRootHead({0.5f, -0.5f, 0}), tip2);
    EXPECT_EQ(controller->GetSelectedRootHead({0.3f, -0.5f, 0}), tip);
    EXPECT_EQ(controller->GetSelectedRootHead({0.4f, -0.5f, 0}), tip);      // a tie keeps the earlier tip
    EXPECT_EQ(controller->GetSelectedRootHead({0.4f, -1.6f, 0}), nullptr);  // beyond the radius
    digging2->isMovementFree = false;
    EXPECT_EQ(controller->GetSelectedRootHead({0.7f, -0.5f, 0}), tip);
}

TEST_F(InputControllerTest, ATipWhoseLastPartIsNearButItselfIsNotIsSelectedWithoutSnapping) {
    // Move the tip away from its segment: the tip stops riding once its root is disabled.
    creator->Disable();
    tip->GetTransform().SetPosition({0, -1.6f, 0});
    controller->willDig = true;
    InputState::PushMouseButton(0, true, ToScreen({0, -0.6f}));
    controller->OnDown();
    EXPECT_EQ(controller->selectedRootHead, tip);  // its last part is 0.1 away
    EXPECT_FALSE(controller->willDig);
    EXPECT_TRUE(controller->isInputFollowerChose);
    EXPECT_EQ(Testing::PlayedLevel().maxDistance.Get()->selectedController, nullptr);  // not snapped
    EXPECT_NE(controller->inputFollower->Position(), tip->GetTransform().Position());
}

TEST_F(InputControllerTest, WithFinishingDigPointsKeepComingWhileSteeringIsLocked) {
    input->Press(Now(), TipScreen());
    Step(2);
    controller->ClearInputs();
    level->flags.isMovementFree = false;
    controller->willFinishDig = true;
    controller->inputFollower->SetPosition({0, -1.2f, 0});
    Step();
    EXPECT_EQ(digging->totalClipPoints.size(), 2u);
    EXPECT_NEAR(digging->LastDigPoint().y, -1.2f, 1e-5f);
    controller->willFinishDig = false;
    controller->inputFollower->SetPosition({0, -2.0f, 0});
    Step();
    EXPECT_EQ(digging->totalClipPoints.size(), 2u);
}

TEST_F(InputControllerTest, DuringTheMiniGameAPressAlsoReachesTheMiniGame) {
    int taps = 0;
    controller->MiniGameDown.Add(this, [&] { ++taps; });
    level->flags.isMovementFree = false;
    level->flags.isMiniGamePlayable = true;
    input->Tap(Now(), ToScreen({3, 2}));  // anywhere, even off the dig area
    Step(3);
    EXPECT_EQ(taps, 1);
    level->flags.isMiniGamePlayable = false;
    input->Tap(Now(), ToScreen({3, 2}));
    Step(3);
    EXPECT_EQ(taps, 1);
}

TEST_F(InputControllerTest, AFirstTouchSwitchesOffTheOtherRootsHighlight) {
    Runtime::BeginBatch();
    GameObject* managerObj = Runtime::CreateObject("Roots");
    GameObject* other = Runtime::CreateObject("OtherRoot");
    other->GetTransform().SetParent(&managerObj->GetTransform());
    auto* otherCreator = other->AddComponent<RootCreator>(Testing::PlayedLevel());
    RootCreator::Settings highlighted;
    highlighted.selectorParticle = Runtime::CreateObject("Highlight")->AddComponent<ParticleEffect>();
    otherCreator->Configure(std::move(highlighted));
    creator->GetTransform().SetParent(&managerObj->GetTransform());
    auto* manager = managerObj->AddComponent<RootManager>(Testing::PlayedLevel(), true);
    Testing::PlayedLevel().roots.Set(manager);
    Runtime::EndBatch();
    ASSERT_EQ(manager->RootCreators().size(), 2u);
    input->Press(Now(), TipScreen());
    Step(2);
    ASSERT_EQ(controller->selectedRootHead, tip);
    EXPECT_EQ(manager->RootCreators(), std::vector<RootCreator*>{otherCreator});
    EXPECT_FALSE(otherCreator->SelectorParticle()->GetGameObject().ActiveSelf());
}
