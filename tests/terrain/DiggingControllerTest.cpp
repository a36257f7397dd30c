/*
 * Feeds dig points to a controller that has already cut its start hole, then checks the point
 * lists it keeps, the soil it removes and the positions it accepts. The start point at (0, -0.5)
 * counts as the first entry, so expected list sizes are one more than the number of accepted
 * AddDigPoint calls. Dig points are world positions, while the clipper works relative to the
 * terrain's offset.
 */
#include <gtest/gtest.h>

#include <limits>

#include "DiggingHarness.h"
#include "terrain/CircleClipper.h"

using namespace Engine;
using namespace Orvane::Maplewick;
using Orvane::Maplewick::Digging::DiggingController;
using Orvane::Maplewick::Input::MaxDistanceSetter;

namespace {
class DiggingControllerTest : public Testing::DiggingTest {};
}  // namespace

TEST_F(DiggingControllerTest, AfterStartBothListsHoldTheStartAndOneHoleIsCut) {
    EXPECT_EQ(digging->totalClipPoints, std::vector<Vec3>{Vec3(0, -0.5f, 0)});
    EXPECT_EQ(digging->simplifiedClipPoints, digging->totalClipPoints);
    EXPECT_EQ(digging->SecondLastDigPoint(), digging->LastDigPoint());
    // With a single point, last and second last coincide, so there is no direction to normalise
    // and zero is expected.
    EXPECT_EQ(digging->CurrentRootDirection(), Vec3(0));
    EXPECT_FALSE(InSoil({0, -0.5f}));
    EXPECT_FALSE(InSoil({0.55f, -0.5f}));  // radius 0.6
    EXPECT_TRUE(InSoil({0.65f, -0.5f}));
}

TEST_F(DiggingControllerTest, PointsCloserThanTheSpacingAreIgnoredEntirely) {
    const double area = SoilArea();
    digging->AddDigPoint({0, -0.79f});  // 0.29 away
    EXPECT_EQ(digging->totalClipPoints.size(), 1u);
    // Compared exactly, without a tolerance, because a refused point must leave the soil as it
    // was.
    EXPECT_EQ(SoilArea(), area);
    EXPECT_EQ(Testing::PlayedLevel().lastDug.Get(), nullptr);
    // NaN makes every ordered comparison false and infinity is farther than any spacing, so a
    // distance check alone does not have to stop either.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    digging->AddDigPoint({nan, -2});
    digging->AddDigPoint({0, std::numeric_limits<float>::infinity()});
    EXPECT_EQ(digging->totalClipPoints.size(), 1u);

    digging->AddDigPoint({0, -1.5f});  // 1.0 away: a capsule from the start
    ASSERT_EQ(digging->totalClipPoints.size(), 2u);
    EXPECT_EQ(digging->simplifiedClipPoints.size(), 2u);
    EXPECT_EQ(Testing::PlayedLevel().lastDug.Get(), digging);
    EXPECT_FALSE(InSoil({0, -1.0f}));
    // (0.5, -1.5) is 0.5 from the new point, inside the 0.6 radius; (0, -2.2) is 0.7 below it,
    // outside.
    EXPECT_FALSE(InSoil({0.5f, -1.5f}));
    EXPECT_TRUE(InSoil({0, -2.2f}));
    EXPECT_EQ(digging->CurrentRootDirection(), Vec3(0, -1, 0));
    EXPECT_EQ(digging->LastDigPointZOffsetted(), Vec3(0, -1.5f, 0) + digging->ZOffset());
}

TEST_F(DiggingControllerTest, ThePropertiesLookBackAlongTheSimplifiedPoints) {
    // Steps of 0.4 clear the spacing and give y = -0.9, -1.3 and -1.7 after the start. They lie on
    // one line, yet the simplified list keeps them all.
    for (int i = 1; i <= 3; ++i) digging->AddDigPoint({0, -0.5f - 0.4f * static_cast<float>(i)});
    ASSERT_EQ(digging->simplifiedClipPoints.size(), 4u);
    EXPECT_EQ(digging->ClipperPoint(), digging->LastDigPoint());  // fewer than five
    EXPECT_NEAR(digging->SecondLastDigPoint().y, -1.3f, 1e-5f);
    digging->AddDigPoint({0, -2.1f});
    ASSERT_EQ(digging->simplifiedClipPoints.size(), 5u);
    EXPECT_EQ(digging->ClipperPoint(), digging->simplifiedClipPoints.front());
}

TEST_F(DiggingControllerTest, ValidityChecksMovementSelectionRocksAndDistance) {
    auto* setter = Testing::PlayedLevel().maxDistance.Get();
    EXPECT_TRUE(digging->IsValid({0, -1.0f, 0}));
    EXPECT_FALSE(digging->IsValid({0, -3.0f, 0}));  // farther than 2 from the last point
    setter->SelectOne(digging);
    EXPECT_TRUE(digging->IsValid({0, -3.0f, 0}));  // 10 while selected
    EXPECT_TRUE(digging->HasObstacleAhead({0, -4.0f, 0}));
    // 3.5 from the last point, well within 10, so distance cannot be the reason for the refusal.
    EXPECT_FALSE(digging->IsValid({0, -4.0f, 0}));  // the rock lies in between
    EXPECT_FALSE(digging->HasObstacleAhead({3, -0.5f, 0}));

    // Another controller selected: refused even right next to the last point.
    DiggingController* other = Runtime::CreateObject("Other")->AddComponent<DiggingController>(Testing::PlayedLevel());
    Testing::PlayedLevel().lastDug.Set(other);
    setter->SelectOne(other);
    EXPECT_FALSE(digging->IsValid({0, -0.6f, 0}));
    // Released first, so that the next refusal does not rest on the other controller's selection.
    setter->ReleaseOne();
    digging->isMovementFree = false;
    EXPECT_FALSE(digging->IsValid({0, -0.6f, 0}));

    EXPECT_TRUE(digging->IsHitDigArea({0, -2, -5}));  // the dig area lies 5 along +z
    EXPECT_FALSE(digging->IsHitDigArea({0, -2, -11}));
    EXPECT_FALSE(digging->IsHitDigArea({0, 2, -5}));  // above the soil
}

TEST_F(DiggingControllerTest, TheClipRoutineRecutsAtTheClipperPoint) {
    for (int i = 1; i <= 5; ++i) digging->AddDigPoint({0, -0.5f - 0.4f * static_cast<float>(i)});
    const Vec3 back = digging->ClipperPoint();
    CircleClipper* clipper = digging->Clipper();
    ASSERT_NE(clipper, nullptr);
    const Vec2 offset = terrain->GetPositionOffset();
    // Checked beforehand, so that the match after the routine proves the clipper was moved there.
    EXPECT_NE(clipper->clipPosition, Vec2(back) - offset);
    digging->StartRoutine(digging->ClipRoutine());  // the first cut runs at once
    EXPECT_NEAR(glm::distance(clipper->clipPosition, Vec2(back) - offset), 0.0f, 1e-5f);
}
