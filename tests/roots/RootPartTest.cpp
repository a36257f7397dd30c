/*
 * Exercises one root segment through growth, poisoning, absorb flashes, the distance watch and
 * shutdown. Segments are instantiated from a template with a renderer and two burst particles;
 * where a root is needed, a creator receives them through Settings::placedParts before Init ties
 * each segment to it. Time moves only through Step and StepSeconds, so the checks are taken at
 * chosen moments of the easing, flashes and delays.
 */
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleEffect.h"
#include "roots/RootCreator.h"
#include "roots/RootPart.h"

using namespace Engine;
using namespace Orvane::Maplewick;
using Orvane::Maplewick::Enums::LiquidType;

namespace {
const Color kRootColor{0.6f, 0.4f, 0.2f, 1};
const Color kPoison{0.2f, 0.8f, 0.1f, 1};
const Color kWater{0.1f, 0.3f, 0.9f, 1};

// Compares all four channels, alpha included, so a blended colour can be checked with a tolerance
// instead of exact equality.
float ColorDistance(Color a, Color b) {
    return glm::distance(Vec4(a.r, a.g, a.b, a.a), Vec4(b.r, b.g, b.b, b.a));
}

class RootPartTest : public Testing::GameTest {
protected:
    // The root colour is set after Instantiate but before the first Step, and DefaultColor() is
    // expected to report it once a step has run.
    RootPart* MakePart(Transform* parent = nullptr) {
        Template t{"Segment", [](GameObject& root) {
                       auto* renderer = root.AddComponent<MeshRenderer>();
                       renderer->SetSharedMaterial(std::make_shared<Material>("Root"));
                       auto* part = root.AddComponent<RootPart>();
                       part->meshRenderer = renderer;
                       part->poisonEffectColor = kPoison;
                       // Walks over the addresses of the two particle fields, so each gets its own
                       // child object and the play counts stay separate.
                       for (auto** slot : {&part->waterAbsorbingParticle, &part->poisonAbsorbingParticle}) {
                           GameObject* fx = Runtime::CreateObject("Burst");
                           fx->GetTransform().SetParent(&root.GetTransform(), false);
                           *slot = fx->AddComponent<ParticleEffect>();
                       }
                   }};
        GameObject* obj = Runtime::Instantiate(t, parent);
        auto* part = obj->GetComponent<RootPart>();
        obj->GetComponent<MeshRenderer>()->GetMaterial().SetColor(RootPart::kColorProperty, kRootColor);
        return part;
    }
    RootCreator* MakeCreator() {
        return Runtime::CreateObject("Root")->AddComponent<RootCreator>(Testing::PlayedLevel());
    }
};
}  // namespace

TEST_F(RootPartTest, ASegmentWaitsForInitThenEasesTowardItsTargetUntilItPassesTwo) {
    RootPart* part = MakePart();
    part->GrowthRatio = 1;
    Step(3);
    EXPECT_EQ(part->GetTransform().LocalScale(), Vec3(1));  // the template's scale until Init
    part->Init({0, 0, 0}, nullptr);
    // Gives the easing a known start. The target is 0.2 + 0.8 x GrowthRatio, which is 1 for ratio
    // 1, so one step of 0.01 s moves the scale from 0.2 to 0.2 + 0.8 x 0.2 = 0.36.
    part->GetTransform().SetLocalScale(Vec3(0.2f));
    Step(1, 0.01f);  // eases by dt x 20 = 0.2 of the way
    EXPECT_NEAR(part->GetTransform().LocalScale().x, 0.2f + 0.8f * 0.2f, 1e-5f);
    part->GrowthRatio = 2;  // at 2 it keeps easing
    Step(1, 0.1f);          // dt x 20 >= 1 snaps to the target
    EXPECT_NEAR(part->GetTransform().LocalScale().x, 0.2f + 0.8f * 2, 1e-5f);
    EXPECT_FALSE(part->IsGrowed());
    // Only a ratio above 2 finishes the segment. The same step still snaps the scale to 0.2 + 0.8
    // x 2.5 = 2.2, and that size must survive the later ratio of 0, which would otherwise shrink
    // it to 0.2.
    part->GrowthRatio = 2.5f;
    Step(1, 0.1f);
    EXPECT_TRUE(part->IsGrowed());
    part->GrowthRatio = 0;  // finished: later targets are ignored
    Step(1, 0.1f);
    EXPECT_NEAR(part->GetTransform().LocalScale().x, 0.2f + 0.8f * 2.5f, 1e-5f);
}

TEST_F(RootPartTest, PoisonThinsTheCrossSectionButKeepsTheLength) {
    struct Case {
        // The thinned ratio is 0.3 x 0.4 = 0.12 for the short segment, but 0.2 and not 0.6 for the
        // long one, so a plain product does not cover both. In the first case x goes to 0.2 + 0.8
        // x 0.12 = 0.296 while z follows the unthinned growth to 0.44.
        float growth, strength, ratio;
    } cases[] = {{0.3f, 0.4f, 0.12f}, {1.5f, 0.4f, 0.2f}};
    for (const Case& c : cases) {
        RootPart* part = MakePart();
        part->Init({0, 0, 0}, nullptr);
        part->GrowthRatio = c.growth;
        part->MakePoison(c.strength, 0.5f);
        EXPECT_NEAR(part->GrowRatioOfRotten(), c.ratio, 1e-6f);
        Step(1, 0.1f);
        const Vec3 s = part->GetTransform().LocalScale();
        EXPECT_NEAR(s.x, 0.2f + 0.8f * c.ratio, 1e-5f);
        EXPECT_NEAR(s.z, 0.2f + 0.8f * c.growth, 1e-5f);
        part->GrowthRatio = 3;  // a rotten segment never finishes growing
        Step(1, 0.1f);
        EXPECT_FALSE(part->IsGrowed());
    }
}

TEST_F(RootPartTest, AnAbsorbFlashReturnsToThePoisonColourOnAPoisonedSegment) {
    RootPart* part = MakePart();
    Step();
    EXPECT_EQ(part->DefaultColor(), kRootColor);
    // The wait of 0.2 s outlasts the 0.1 s change to poison, so the flash below starts from a
    // settled colour.
    part->MakePoison(0.4f, 0.1f);
    StepSeconds(0.2);
    EXPECT_LT(ColorDistance(part->CurrentColor(), kPoison), 1e-5f);
    part->MakeAbsorbEffect(0.5f, kWater, LiquidType::Water);
    StepSeconds(0.1);
    // At 0.1 s the flash is clearly away from the poison colour; 0.4 s after its start it must be
    // back there and not at the root colour DefaultColor() gave earlier.
    EXPECT_GT(ColorDistance(part->CurrentColor(), kPoison), 0.1f);
    StepSeconds(0.3);
    EXPECT_LT(ColorDistance(part->CurrentColor(), kPoison), 1e-5f);
    EXPECT_EQ(part->waterAbsorbingParticle->PlayCount(), 1);
}

TEST_F(RootPartTest, EachLiquidPlaysItsOwnBurstAndFinishingWaterNone) {
    struct Case {
        LiquidType type;
        int water, poison;
    } cases[] = {{LiquidType::Water, 1, 0}, {LiquidType::Poison, 0, 1}, {LiquidType::FinishWater, 0, 0}};
    for (const Case& c : cases) {
        RootPart* part = MakePart();
        Step();
        const Vec3 before = part->GetTransform().LocalScale();
        // Init is never called here, so growth easing cannot touch the scale and any change comes
        // from the punch. The check asks only for a difference because the punch is still under
        // way after 0.05 s.
        part->MakeAbsorbEffect(0.5f, kWater, c.type);
        Step(1, 0.05f);
        EXPECT_NE(part->GetTransform().LocalScale(), before);  // the punch runs for every kind
        EXPECT_EQ(part->waterAbsorbingParticle->PlayCount(), c.water);
        EXPECT_EQ(part->poisonAbsorbingParticle->PlayCount(), c.poison);
    }
}

TEST_F(RootPartTest, TheDistanceWatchEndsForGoodOnceTheTipIsOutOfReach) {
    for (bool collapse : {false, true}) {
        // The flag decides only what the ended watch reports: HasGotOutOfDistance() turns true
        // just in a collapsing level, while the watch itself ends either way.
        Testing::PlayedLevel().flags.willCollapse = collapse;
        RootCreator* creator = MakeCreator();
        RootPart* part = MakePart(&creator->GetTransform());
        RootCreator::Settings placed;
        // The segment is listed in its root before Init and is the last entry, which makes it the
        // tip. Its distance to the tip is then zero and the watch goes on.
        placed.placedParts = {part};
        creator->Configure(placed);
        part->Init({0, 0, 0}, creator);
        StepSeconds(0.1);
        EXPECT_TRUE(part->IsWatchingDistance());  // the newest segment watches itself
        RootPart* tip = MakePart(&creator->GetTransform());
        // A gap of 0.25 already counts as out of reach once the second segment becomes the tip.
        tip->GetTransform().SetPosition({0, -0.25f, 0});
        placed.placedParts = {part, tip};  // a newer segment is the root's tip now
        creator->Configure(placed);
        StepSeconds(0.05);
        EXPECT_FALSE(part->IsWatchingDistance());
        EXPECT_EQ(part->HasGotOutOfDistance(), collapse);
        tip->GetTransform().SetPosition({0, 0, 0});  // back in reach: the watch does not restart
        StepSeconds(0.05);
        EXPECT_FALSE(part->IsWatchingDistance());
    }
}

TEST_F(RootPartTest, ThreeSecondsAfterTheRootIsDisabledTheSegmentStops) {
    RootCreator* creator = MakeCreator();
    RootPart* part = MakePart(&creator->GetTransform());
    RootCreator::Settings placed;
    placed.placedParts = {part};
    creator->Configure(placed);
    part->Init({0, 0, 0}, creator);
    Step();
    creator->Disable();
    EXPECT_TRUE(creator->Disabled.Empty());  // it unsubscribed itself
    // The two waits bracket the delay: still enabled at 2.9 s, stopped at 3.1 s. Both burst
    // objects are switched off along with the segment.
    StepSeconds(2.9);
    EXPECT_TRUE(part->Enabled());
    StepSeconds(0.2);
    EXPECT_FALSE(part->Enabled());
    EXPECT_FALSE(part->waterAbsorbingParticle->GetGameObject().ActiveSelf());
    EXPECT_FALSE(part->poisonAbsorbingParticle->GetGameObject().ActiveSelf());
}

TEST_F(RootPartTest, ADestroyedSegmentLeavesItsRoot) {
    RootCreator* creator = MakeCreator();
    RootPart* a = MakePart(&creator->GetTransform());
    RootPart* b = MakePart(&creator->GetTransform());
    RootCreator::Settings placed;
    placed.placedParts = {a, b};
    creator->Configure(placed);
    a->Init({0, 0, 0}, creator);
    b->Init({0, 0, 0}, creator);
    // The list is read after a step, once the destruction has taken effect. It must close up to
    // the surviving segment alone, with no empty entry left behind.
    Runtime::Destroy(&b->GetGameObject());
    Step();
    ASSERT_EQ(creator->RootParts().size(), 1u);
    EXPECT_EQ(creator->RootParts()[0], a);
    creator->Disable();  // must not reach the destroyed segment
    EXPECT_TRUE(creator->Disabled.Empty());
}
