/*
 * Measures the effects that run along an existing root: the absorbing flash, the crush shake,
 * branch growth and poison. Load builds a scene with a chosen number of root segments, which the
 * effect handler gets through the creator, and of decorative ones, which it holds in its own list.
 * A test then triggers one effect, steps the game and compares the moment each segment reacted, or
 * the state it was left in, with the expected one. Load has to come first in a test, as it fills
 * `creator` and `effects`.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "GameHarness.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraManager.h"
#include "platform/CameraBrain.h"
#include "platform/CameraNoise.h"
#include "platform/ParticleEffect.h"
#include "platform/VirtualCamera.h"
#include "roots/RootCreator.h"
#include "roots/RootEffectHandler.h"
#include "roots/RootPart.h"
#include "tree/FlowerPotAnimationHandler.h"

using namespace Engine;
using namespace Orvane::Maplewick;

namespace {

// A root of hand-made segments (the content's already-placed part of a root), each with an
// absorbing burst, a graphics node that a crash shakes and side branches.
class RootEffectHandlerTest : public Testing::GameTest {
protected:
    void Load(int real, int fake, float waterSpeed, int branchesEach = 0) {
        // The counts are captured by value, because the scene is built from this function when it
        // is loaded and not while it is registered.
        Runtime::RegisterScene("Roots", [=, this](Scene& s) {
            s.CreateObject("Main Camera")->AddComponent<CameraBrain>();
            Testing::PlayedLevel().cameras.Set(s.CreateObject("CameraManager")->AddComponent<CameraManager>());
            Testing::PlayedLevel().pot.Set(s.CreateObject("FlowerPot")->AddComponent<FlowerPotAnimationHandler>());
            GameObject* vcam = s.CreateObject("vcam");
            vcam->AddComponent<VirtualCamera>();
            vcam->AddComponent<CameraController>(Testing::PlayedLevel(), CameraCode::Main);
            GameObject* root = s.CreateObject("Root");
            creator = root->AddComponent<RootCreator>(Testing::PlayedLevel());
            RootCreator::Settings placed;
            // The list runs from the oldest segment to the tip, so the last index is the tip in
            // every timing below.
            for (int i = 0; i < real; ++i) placed.placedParts.push_back(Segment(s, root, "Part", branchesEach));
            creator->Configure(placed);
            effects = root->AddComponent<RootEffectHandler>(Testing::PlayedLevel());
            effects->Configure({creator, waterSpeed, 0.3f});
            std::vector<RootPart*> fakes;
            // Decorative segments get no parent and are never given to the creator, so they are
            // missing from RootParts().
            for (int i = 0; i < fake; ++i) fakes.push_back(Segment(s, nullptr, "Fake", branchesEach));
            effects->AddFakeParts(fakes);
        });
        // Loads the scene, then steps one frame before a test uses the handler.
        Runtime::LoadSceneNow("Roots");
        Step();
    }
    RootPart* Segment(Scene& s, GameObject* parent, const char* name, int branchCount) {
        GameObject* obj = s.CreateObject(name);
        if (parent) obj->GetTransform().SetParent(&parent->GetTransform());
        auto* part = obj->AddComponent<RootPart>();
        part->waterAbsorbingParticle = obj->AddComponent<ParticleEffect>();
        GameObject* graphics = s.CreateObject("Graphics");
        graphics->GetTransform().SetParent(&obj->GetTransform());
        // The node keeps its local position of zero until something moves it; Shaken relies on
        // that.
        part->graphicsObject = &graphics->GetTransform();
        GameObject* branches = s.CreateObject("Branches");
        branches->GetTransform().SetParent(&obj->GetTransform());
        part->rootPartBranchHandler = branches->AddComponent<RootPartBranchHandler>();
        for (int b = 0; b < branchCount; ++b) {
            GameObject* branch = s.CreateObject("Branch");
            branch->GetTransform().SetParent(&branches->GetTransform());
            // Branches start hidden, so each active one counted later was grown by the effect.
            branch->SetActive(false);
            part->rootPartBranchHandler->branches.push_back(branch);
        }
        return part;
    }
    /// Steps finely until `until` and returns, per segment, the time its effect first showed.
    std::vector<double> FirstTimes(const std::vector<RootPart*>& parts, double until,
                                   const std::function<bool(RootPart&)>& shown) {
        double start = Now();
        // -1 marks a segment whose effect has not shown, which also fails any comparison with an
        // expected time.
        std::vector<double> at(parts.size(), -1);
        while (Now() - start < until) {
            // Frames of 1 ms keep the error of a measured time well below the 3 to 10 ms between
            // neighbouring segments.
            Step(1, 0.001f);
            for (size_t i = 0; i < parts.size(); ++i)
                if (at[i] < 0 && shown(*parts[i])) at[i] = Now() - start;
        }
        return at;
    }
    // A play count does not go back when the burst ends, so a flash is noticed even if it was over
    // before the check.
    static bool Flashed(RootPart& p) { return p.waterAbsorbingParticle->PlayCount() > 0; }
    static bool Shaken(RootPart& p) { return p.graphicsObject->LocalPosition() != Vec3(0, 0, 0); }
    int ActiveBranches() {
        int n = 0;
        // Searches the whole scene, inactive objects included, so branches on decorative segments
        // are counted as well.
        for (auto* h : Runtime::FindObjectsOfType<RootPartBranchHandler>(true))
            for (auto* b : h->branches) n += b->ActiveSelf() ? 1 : 0;
        return n;
    }
    float TotalTime() { return Testing::PlayedLevel().pot.Get()->totalTime; }

    RootCreator* creator = nullptr;
    RootEffectHandler* effects = nullptr;
};

}  // namespace

TEST_F(RootEffectHandlerTest, TheAbsorbingWaveRunsFromTheTipBackThenThroughTheDecorativeSegments) {
    Load(150, 10, 2);
    effects->AbsorbWater(1);
    EXPECT_FLOAT_EQ(TotalTime(), 3);  // min(1.6 + 2, 3)
    // The k-th segment from the tip flashes after k x 0.005 s: index 149 is k = 1, index 75 is k =
    // 75 and index 0 is k = 150.
    auto real = FirstTimes(creator->RootParts(), 0.8, Flashed);
    // This second watch has its own start, about 0.8 s after the effect began, hence the 0.8 added
    // back below. It can begin there because no decorative segment is due before 1.51 s.
    auto fake = FirstTimes(effects->FakeRootParts(), 0.9, Flashed);
    const double slack = 0.0025;           // a delayed call runs on the first frame at or after its time
    EXPECT_NEAR(real[149], 0.005, slack);  // the tip first
    EXPECT_NEAR(real[75], 75 * 0.005, slack);
    EXPECT_NEAR(real[0], 0.75, slack);  // the oldest last
    for (size_t i = 1; i < real.size(); ++i) EXPECT_GE(real[i - 1], real[i]) << i;
    // Decorative delays use 0.01 s per segment and count the 150 root segments first: 151 x 0.01 =
    // 1.51 for the last in the list and 160 x 0.01 = 1.60 for the first.
    EXPECT_NEAR(fake[9] + 0.8, 1.51, slack);  // the last in their list first
    EXPECT_NEAR(fake[0] + 0.8, 1.60, slack);
}

TEST_F(RootEffectHandlerTest, TheCrushWaveShakesFromTheTipAndTheCameraAndLastsPastThePot) {
    Load(150, 10, 2);
    CameraNoise* noise = Testing::PlayedLevel().cameras->CurrentCamera()->Noise();
    ASSERT_NE(noise, nullptr);
    float d = effects->MakeCrushEffect();
    // All 160 segments count: 160 x 0.003 + 2 = 2.48.
    EXPECT_NEAR(d, 2.48f, 1e-5f);
    EXPECT_NEAR(TotalTime(), 2.48f, 1e-5f);
    // The watch must outlast the oldest segment's 150 x 0.003 = 0.45 s and still end before the
    // camera shake stops at 0.5 s, which is checked afterwards.
    auto shaken = FirstTimes(creator->RootParts(), 0.47, Shaken);
    EXPECT_NEAR(shaken[149], 0.003, 0.0025);
    EXPECT_NEAR(shaken[0], 0.45, 0.0025);
    EXPECT_FLOAT_EQ(noise->AmplitudeGain(), 1);                             // the 0.5 s camera shake still runs
    for (RootPart* f : effects->FakeRootParts()) EXPECT_FALSE(Shaken(*f));  // counted, not shaken
}

TEST_F(RootEffectHandlerTest, ARootWithoutRealSegmentsStillTimesItsEffectsFromTheDecorativeOnes) {
    Load(0, 4, 2, 5);
    effects->AbsorbWater(1);
    // Four decorative segments at 0.01 s each, plus 2 s. An empty root is valid input and adds
    // nothing to the time.
    EXPECT_NEAR(TotalTime(), 2.04f, 1e-5f);
    auto fake = FirstTimes(effects->FakeRootParts(), 0.05, Flashed);
    EXPECT_NEAR(fake[3], 0.01, 0.0025);
    EXPECT_NEAR(fake[0], 0.04, 0.0025);
    // The crush uses its shorter step for the same four: 4 x 0.003 + 2.
    EXPECT_NEAR(effects->MakeCrushEffect(), 2.012f, 1e-5f);
    effects->MakeBranchAnimations();
    StepSeconds(2.1);
    // Each decorative segment has five branches to offer, yet none may grow: only the creator's
    // segments take part.
    EXPECT_EQ(ActiveBranches(), 0);
}

TEST_F(RootEffectHandlerTest, OneBranchGrowsPerFiveSegmentsOrPart) {
    // The number of branches is the segment count over 5, rounded up. The pairs sit on both sides
    // of the steps at 5 and 10.
    const std::pair<int, int> cases[] = {{1, 1}, {5, 1}, {6, 2}, {10, 2}, {11, 3}};
    for (auto [segments, branches] : cases) {
        SCOPED_TRACE(segments);
        // A fixed seed makes the random picks the same on each run.
        Random::Seed(7);
        // ActiveBranches counts over the whole scene, so each case loads its own root instead of
        // adding to the last one.
        Load(segments, 0, 1, 200);  // many branches each, so a repeat pick still shows a new one
        effects->MakeBranchAnimations();
        StepSeconds(2.1);  // every branch shows within 2 s
        EXPECT_EQ(ActiveBranches(), branches);
    }
}

TEST_F(RootEffectHandlerTest, PoisonColoursAndThinsEverySegment) {
    Load(3, 1, 1);
    for (RootPart* p : creator->RootParts()) p->GrowthRatio = 1.5f;
    effects->MakePoisonEffect(0.4f);
    for (RootPart* p : creator->RootParts()) {
        EXPECT_TRUE(p->isRotten);
        // The product would be 0.6, so this is the case where the cap of 0.2 decides.
        EXPECT_FLOAT_EQ(p->GrowRatioOfRotten(), 0.2f);  // min(1.5 x 0.4, 0.2)
    }
    // Poison stops at the creator's segments; decorative ones keep their look.
    EXPECT_FALSE(effects->FakeRootParts()[0]->isRotten);
}
