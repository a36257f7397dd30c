/*
 * Checks how a root grows along dug points, with a creator, a digging controller and a tip working
 * together in a small level. Build wires the three; a test then hands a point to the digging
 * controller, and the next Step lets the creator turn it into segments, retaper the thickness and
 * move the tip. Growth times and look rotations are static functions and are checked directly with
 * plain numbers. Tests that add points Step once first, so that the segment on the start point
 * exists and gaps are measured from it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "GameHarness.h"
#include "core/StoredSettings.h"
#include "platform/Haptics.h"
#include "roots/RootCreator.h"
#include "terrain/DestructibleTerrain.h"
#include "roots/RootPart.h"
#include "terrain/DiggingController.h"
#include "roots/RootHead.h"

using namespace Engine;
using namespace Orvane::Maplewick;
using Orvane::Maplewick::Digging::DiggingController;
using Orvane::Maplewick::Digging::RootHead;

namespace {

// A straight curve, so that each growth ratio tells the time the curve was evaluated at.
float Identity(float t) {
    return t * 10.0f + 1.0f;
}

// SetUp builds the default root, so a test calls Build itself only for other distances. The
// pointers belong to the latest Build; a further one replaces all three.
class RootCreatorTest : public Testing::GameTest {
protected:
    void SetUp() override { Build(0.22f, 0.3f, {1.0f, -0.5f, 0.4f}); }

    // A root of one segment at `start` over a soil of 8 x 6 blocks.
    void Build(float segmentGap, float digPointMinDistance, Vec3 start) {
        GameTest::SetUp();
        Runtime::BeginBatch();
        GameObject* ground = Runtime::CreateObject("Terrain");
        ground->GetTransform().SetPosition({-4, -6, 0});
        DestructibleTerrain::Settings grid;
        grid.material = std::make_shared<Material>("Soil");
        grid.columns = 8;
        grid.rows = 6;
        ground->AddComponent<DestructibleTerrain>(std::move(grid));
        Runtime::EndBatch();
        GameObject* rootObj = Runtime::CreateObject("Root");
        Runtime::BeginBatch();
        creator = rootObj->AddComponent<RootCreator>(Testing::PlayedLevel());
        GameObject* startPoint = Runtime::CreateObject("Start");
        startPoint->GetTransform().SetParent(&rootObj->GetTransform());
        // Set in world space after parenting, so `start` needs no conversion to the root's frame.
        startPoint->GetTransform().SetPosition(start);
        digging = rootObj->AddComponent<DiggingController>(Testing::PlayedLevel());
        Testing::PlayedLevel().lastDug.Set(digging);
        digging->Configure({&startPoint->GetTransform(), digPointMinDistance, 0.1f});
        RootCreator::Settings settings;
        settings.digging = digging;
        // The keys are 1 at time 0 and 21 at time 2, the range of times GrowthTime returns. A
        // GrowthRatio r was therefore read at time (r - 1) / 10.
        settings.thickness = KeyedCurve::Linear(0, Identity(0), 2, Identity(2));
        settings.segmentGap = segmentGap;
        creator->Configure(std::move(settings));
        GameObject* tip = Runtime::CreateObject("Tip");
        tip->GetTransform().SetParent(&rootObj->GetTransform());
        head = tip->AddComponent<RootHead>(Testing::PlayedLevel());
        head->Configure({creator, nullptr});
        // The batch stays open until creator, digging controller and tip have all been configured
        // with each other.
        Runtime::EndBatch();
    }

    RootCreator* creator = nullptr;
    DiggingController* digging = nullptr;
    RootHead* head = nullptr;
};

}  // namespace

TEST_F(RootCreatorTest, TheFirstFramePlacesOneUnrotatedSegmentOnTheStartPoint) {
    Step();
    ASSERT_EQ(creator->RootParts().size(), 1u);
    const Transform& t = creator->RootParts()[0]->GetTransform();
    EXPECT_NEAR(glm::distance(t.Position(), Vec3(1.0f, -0.5f, 0.4f)), 0.0f, 1e-6f);
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_NEAR(std::abs(glm::dot(t.Rotation(), Quat(1, 0, 0, 0))), 1.0f, 1e-6f);
    // Build's settings give the creator no tip, while the tip is given the creator, so this link
    // has to be made while the game runs.
    EXPECT_EQ(creator->GetRootHead(), head);
    Step(2);
    EXPECT_EQ(creator->RootParts().size(), 1u);  // nothing new accepted, nothing placed
}

TEST_F(RootCreatorTest, AGapIsFilledWithEvenlySpacedSegmentsThatInitialiseOneAfterAnother) {
    Step();
    digging->AddDigPoint({1.0f, -1.0f});  // 0.5 below the start
    Step();
    ASSERT_EQ(creator->RootParts().size(), 6u);  // ceil(0.5 / 0.11) = 5, after the first
    for (int i = 0; i < 5; ++i) {
        // The fill starts on the old end, not one spacing after it: segment 1 lies on segment 0 at
        // y = -0.5, then come -0.61, -0.72, -0.83 and -0.94. The last one stops 0.06 short of the
        // dug point.
        Vec3 p = creator->RootParts()[static_cast<size_t>(i + 1)]->GetTransform().Position();
        EXPECT_NEAR(p.x, 1.0f, 1e-5f);
        EXPECT_NEAR(p.y, -0.5f - 0.11f * static_cast<float>(i), 1e-5f) << i;
        EXPECT_NEAR(p.z, 0.4f, 1e-6f);
        // forward axis along the dig direction (straight down)
        Vec3 fwd = creator->RootParts()[static_cast<size_t>(i + 1)]->GetTransform().Forward();
        EXPECT_NEAR(glm::distance(fwd, Vec3(0, -1, 0)), 0.0f, 1e-5f);
    }
    // Inits are spread 0.005 s apart: the first one on the next frame, none before.
    EXPECT_FALSE(creator->RootParts()[1]->IsSpawned());
    // With delays of 0, 0.005, 0.01, 0.015 and 0.02 s, a frame of 0.004 s reaches just the first
    // of the five new segments.
    Step(1, 0.004f);
    EXPECT_TRUE(creator->RootParts()[1]->IsSpawned());
    EXPECT_FALSE(creator->RootParts()[3]->IsSpawned());
    // The total is now 0.024 s, past the last delay of 0.02 s.
    Step(1, 0.02f);
    for (auto* p : creator->RootParts()) EXPECT_TRUE(p->IsSpawned());
    // the tip rides on the newest segment
    EXPECT_NEAR(glm::distance(head->GetTransform().Position(), creator->RootParts().back()->GetTransform().Position()),
                0.0f, 1e-6f);
}

// A gap up to the threshold gets one segment. A larger one is filled at half the threshold, here
// 0.11, with the count rounded up.
TEST_F(RootCreatorTest, TheSegmentCountOfAGapFollowsTheThreshold) {
    struct Case {
        float maxDistance, gap;
        size_t added;
    } cases[] = {
        {0.22f, 0.22f, 1},    // exactly the threshold: one segment, not a fill
        {0.22f, 0.2201f, 3},  // just above: ceil(0.2201 / 0.11)
        {0.22f, 0.3f, 3},
        {0.22f, 0.61f, 6},
    };
    for (const Case& c : cases) {
        // The digging distance of 0.2 lies below the smallest gap tested; the fixture's default of
        // 0.3 is larger than the 0.22 gaps.
        Build(c.maxDistance, 0.2f, {0.0f, -0.5f, 0.4f});  // x = 0 keeps the gap exact in floats
        Step();
        digging->AddDigPoint({c.gap, -0.5f});
        Step();
        EXPECT_EQ(creator->RootParts().size() - 1, c.added) << "gap " << c.gap;
        // Build starts a new game each time, so each case ends its own before the next begins. The
        // framework's own TearDown still follows after the last case.
        TearDown();
    }
}

TEST_F(RootCreatorTest, GrowthTimesTaperTheNewestThirdUpToThirtySegments) {
    // n = 2: no taper; body from 2 toward 1.
    EXPECT_FLOAT_EQ(RootCreator::GrowthTime(0, 2), 2.0f);
    // The body falls by 1 / (n - k) per segment, where k is the number of tapered ones: with n = 2
    // and k = 0 that is 2 - 1/2.
    EXPECT_FLOAT_EQ(RootCreator::GrowthTime(1, 2), 1.5f);
    // n = 9: k = 3; the tip gets 0, the body 2 - j / 6.
    EXPECT_FLOAT_EQ(RootCreator::GrowthTime(8, 9), 0.0f);
    // Inside the taper the time is the distance from the tip over k, so index 7 of 9 gives (8 - 7)
    // / 3.
    EXPECT_FLOAT_EQ(RootCreator::GrowthTime(7, 9), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(RootCreator::GrowthTime(6, 9), 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(RootCreator::GrowthTime(5, 9), 2.0f - 5.0f / 6.0f);
    // n >= 90: the taper is always the newest 30.
    for (int n : {90, 91, 600}) {
        EXPECT_FLOAT_EQ(RootCreator::GrowthTime(n - 1, n), 0.0f);
        EXPECT_FLOAT_EQ(RootCreator::GrowthTime(n - 30, n), 29.0f / 30.0f);
        // The last body segment stays just above 1 while the taper starts just below it: for n =
        // 90 the neighbours are 2 - 59/60 = 1.017 and 29/30 = 0.967.
        EXPECT_FLOAT_EQ(RootCreator::GrowthTime(n - 31, n), 2.0f - static_cast<float>(n - 31) / (n - 30));
    }
}

TEST_F(RootCreatorTest, EveryHandledPointRetapersTheWholeRoot) {
    Step();
    // A lone segment is too short a root for a taper, so it gets time 2 and the ratio 21.
    EXPECT_NEAR(creator->RootParts()[0]->GrowthRatio, Identity(2.0f), 1e-4f);
    digging->AddDigPoint({1.0f, -1.0f});
    Step();
    // The same root now has six segments, two of them tapered: the tip drops to time 0 and ratio
    // 1, its neighbour to time 0.5 and ratio 6, while segment 0 keeps 21. The older segments must
    // be rewritten too, since their times depend on n.
    const int n = static_cast<int>(creator->RootParts().size());
    for (int i = 0; i < n; ++i)
        EXPECT_NEAR(creator->RootParts()[static_cast<size_t>(i)]->GrowthRatio, Identity(RootCreator::GrowthTime(i, n)),
                    1e-4f);
}

TEST_F(RootCreatorTest, DisabledIsRaisedToTheTipAndTheTipStopsFollowing) {
    Step();
    creator->Disable();
    EXPECT_TRUE(head->IsDisabled());
    // A place far from the root, so that a tip still following would visibly be pulled back by the
    // next point.
    head->GetTransform().SetPosition({5, 5, 5});
    digging->AddDigPoint({1.0f, -1.0f});
    Step();
    EXPECT_EQ(head->GetTransform().Position(), Vec3(5, 5, 5));
    creator->Disable();  // nobody left subscribed: nothing happens
}

TEST_F(RootCreatorTest, LookRotationPointsForwardAlongTheDirection) {
    // Straight up and straight down are the directions where a rotation built around a vertical up
    // axis degenerates, and the last vector has length 2 to show that the input need not be
    // normalised.
    for (Vec3 d : {Vec3(1, 0, 0), Vec3(0, -1, 0), Vec3(0, 1, 0), Vec3(0.6f, -0.8f, 0), Vec3(0, 0, -2)}) {
        Quat q = RootCreator::LookRotation(d);
        EXPECT_NEAR(glm::distance(q * Vec3(0, 0, 1), glm::normalize(d)), 0.0f, 1e-5f);
    }
    // A zero vector has no direction, so the result must be exactly the identity and not NaN from
    // a division by zero length.
    EXPECT_EQ(RootCreator::LookRotation(Vec3(0)), Quat(1, 0, 0, 0));
}

TEST_F(RootCreatorTest, GrowthPulsesNeedEnoughSegmentsAndFillTimeAndStayOffWithHapticsOff) {
    auto haptics = std::make_shared<RecordingHaptics>();
    Haptics::SetBackend(haptics);
    Step();
    // Each 0.5 gap adds 5 segments and 1/60 s of fill time.
    for (int i = 1; i <= 4; ++i) {
        digging->AddDigPoint({1.0f, -0.5f - 0.5f * static_cast<float>(i)});
        Step();
    }
    EXPECT_EQ(creator->VibrationCounter(), 21);  // 1 + 4 x 5: enough segments, too little time
    EXPECT_TRUE(haptics->pulses.empty());
    // Ten more gaps bring the fill time to 14/60 = 0.233 s. It passes 0.2 s so near the end that
    // there is no time for a second pulse.
    for (int i = 5; i <= 14; ++i) {
        digging->AddDigPoint({1.0f, -0.5f - 0.5f * static_cast<float>(i)});
        Step();
    }
    ASSERT_EQ(haptics->pulses.size(), 1u);  // once the fill time passed 0.2 s
    EXPECT_EQ(haptics->pulses[0], HapticType::SoftImpact);
    // Without a restart the count would stand at 1 + 14 x 5 = 71. The gaps left after the pulse
    // add only 5 each.
    EXPECT_LT(creator->VibrationCounter(), 20);

    CoreFramework::StoredSettings::SetIsHapticOpen(false);
    const int counter = creator->VibrationCounter();
    // One more gap of 0.5, the size that added 5 to the count before; with haptics off the count
    // must not move.
    digging->AddDigPoint({1.0f, -8.0f});
    Step();
    EXPECT_EQ(creator->VibrationCounter(), counter);
    Haptics::SetBackend(nullptr);
}
