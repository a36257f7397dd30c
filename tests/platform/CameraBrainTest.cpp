/*
 * Checks how a brain component picks one virtual camera and moves the real camera to match it, and
 * how noise shakes that view. The fixture tests create virtual cameras, change priority, activity,
 * blend time or noise gain, run frames with Step and then read the camera's transform. Two further
 * tests need no fixture and call the noise function and its JSON reader directly.
 */
#include "platform/CameraBrain.h"

#include <gtest/gtest.h>

#include "TestHarness.h"
#include "platform/Camera.h"
#include "platform/CameraNoise.h"
#include "platform/Resources.h"

using namespace Engine;

namespace {
// The two pointers refer to components made through Runtime; the fixture never deletes them.
class CameraBrainTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* go = Runtime::CreateObject("Main Camera");
        camera = go->AddComponent<Camera>();
        brain = go->AddComponent<CameraBrain>();
    }
    // The default fov of 60 lets position tests ignore the lens. The blend test passes 60 and 40
    // so that it can follow the field of view too.
    VirtualCamera* MakeVcam(const char* name, Vec3 pos, int priority, float fov = 60) {
        auto* go = Runtime::CreateObject(name);
        go->GetTransform().SetPosition(pos);
        auto* v = go->AddComponent<VirtualCamera>();
        v->SetPriority(priority);
        v->SetFieldOfView(fov);
        return v;
    }
    Vec3 CamPos() const { return camera->GetTransform().Position(); }
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};
}  // namespace

// Priorities 10, 12 and 11 do not follow creation order, so choosing the first or the last camera
// created would fail. Once b is inactive, c with 11 must beat a with 10.
TEST_F(CameraBrainTest, ShowsTheHighestPriorityActiveCamera) {
    auto* a = MakeVcam("a", {0, 0, -14}, 10);
    auto* b = MakeVcam("b", {5, 0, -14}, 12);
    MakeVcam("c", {9, 0, -14}, 11);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    EXPECT_EQ(CamPos(), Vec3(5, 0, -14));  // first choice is a cut
    b->GetGameObject().SetActive(false);
    // A zero blend time turns the change from b to c into a cut, so one step is enough for an
    // exact comparison.
    brain->SetDefaultBlendTime(0);
    Step();
    EXPECT_EQ(CamPos(), Vec3(9, 0, -14));
    (void)a;
}

TEST_F(CameraBrainTest, EqualPrioritiesKeepTheFirstCamera) {
    auto* a = MakeVcam("a", {0, 0, -14}, 10);
    MakeVcam("b", {5, 0, -14}, 10);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
}

TEST_F(CameraBrainTest, BlendsWithEaseInOutOverTheDefaultBlendTime) {
    MakeVcam("a", {0, 0, -14}, 10, 60);
    auto* b = MakeVcam("b", {10, 0, -14}, 5, 40);
    brain->SetDefaultBlendTime(1.0f);
    // This step makes a the current view. If b were raised before it, b would be the first choice
    // and would cut instead of blending.
    Step();
    b->SetPriority(20);
    Step();  // the blend starts from where the view was
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_NEAR(CamPos().x, 0.0f, 1e-4f);

    std::vector<float> xs;
    // Sixty steps span the one-second blend. xs[29] is taken after 30 of them, half the time, so x
    // is near 5 on the way from 0 to 10.
    for (int i = 0; i < 60; ++i) {
        Step();
        xs.push_back(CamPos().x);
    }
    // Eased: slow at the start, fast in the middle, slow at the end; halfway is halfway.
    float first = xs[0], mid = xs[30] - xs[29], last = xs[59] - xs[58];
    EXPECT_LT(first, 0.05f);
    EXPECT_GT(mid, 5 * first);
    EXPECT_GT(mid, 5 * last);
    EXPECT_NEAR(xs[29], 5.0f, 0.1f);
    // The lens blends along with the position, from a's 60 to b's 40.
    EXPECT_NEAR(camera->FieldOfView(), 40.0f, 1e-3f);
    EXPECT_NEAR(CamPos().x, 10.0f, 1e-4f);
    EXPECT_FALSE(brain->IsBlending());
}

TEST_F(CameraBrainTest, ZeroBlendTimeCutsAndABlendFollowsAMovingTarget) {
    MakeVcam("a", {0, 0, -14}, 10);
    auto* b = MakeVcam("b", {10, 0, -14}, 5);
    Step();
    brain->SetDefaultBlendTime(0);
    b->SetPriority(20);
    Step();
    EXPECT_EQ(CamPos(), Vec3(10, 0, -14));

    brain->SetDefaultBlendTime(0.5f);
    auto* c = MakeVcam("c", {0, 0, -14}, 30);
    Step();
    // 0.6 s outlasts the 0.5 s blend, so the move below is tested with no blend running and must
    // show in full after one step.
    StepSeconds(0.6);
    c->GetTransform().SetPosition({0, -7, -14});  // the followed root went deeper
    Step();
    EXPECT_EQ(CamPos(), Vec3(0, -7, -14));
}

TEST_F(CameraBrainTest, SwitchingMidBlendStartsFromTheCurrentView) {
    MakeVcam("a", {0, 0, -14}, 10);
    auto* b = MakeVcam("b", {10, 0, -14}, 5);
    auto* c = MakeVcam("c", {0, 10, -14}, 5);
    brain->SetDefaultBlendTime(1.0f);
    Step();
    b->SetPriority(20);
    StepSeconds(0.5);
    Vec3 mid = CamPos();
    // The view must already be well away from a's x = 0, or a blend restarted from a would pass
    // the check below unnoticed.
    ASSERT_GT(mid.x, 2.0f);
    c->SetPriority(30);
    Step();
    EXPECT_NEAR(CamPos().x, mid.x, 1e-4f);  // no jump back to a
    // Longer than the full second the new blend takes, so the view must have arrived at c.
    StepSeconds(1.1);
    EXPECT_NEAR(CamPos().y, 10.0f, 1e-4f);
}

TEST_F(CameraBrainTest, NoiseShakesOnlyWhileItsGainIsNonZero) {
    auto* v = MakeVcam("a", {0, 0, -14}, 10);
    auto* noise = v->GetGameObject().AddComponent<CameraNoise>();
    noise->SetProfile(NoiseProfile::Load("CameraSystem/6DNoise"));
    noise->SetAmplitudeGain(0);
    Step(10);
    EXPECT_EQ(CamPos(), Vec3(0, 0, -14));
    noise->SetAmplitudeGain(3);
    // maxOffset is the largest distance from the resting position, maxStep the largest move
    // between two consecutive frames.
    float maxOffset = 0, maxStep = 0;
    Vec3 prev = CamPos();
    for (int i = 0; i < 60; ++i) {
        Step();
        maxOffset = std::max(maxOffset, glm::length(CamPos() - Vec3(0, 0, -14)));
        maxStep = std::max(maxStep, glm::length(CamPos() - prev));
        prev = CamPos();
    }
    EXPECT_GT(maxOffset, 0.01f);
    EXPECT_LT(maxOffset, 1.0f);
    EXPECT_LT(maxStep, maxOffset);  // smooth, not a jitter of independent samples
    noise->SetAmplitudeGain(0);
    Step();
    // The rest position returns exactly after one step, so shaking must not build up in the
    // camera's position.
    EXPECT_EQ(CamPos(), Vec3(0, 0, -14));
}

// Samples t from 0 to just under 20. The lower limits matter as much as the upper ones: a constant
// zero would be bounded and continuous but fails maxAbs > 0.3, and ignoring the second argument
// would leave diff at 0.
TEST(NoiseProfileTest, GradientNoiseIsContinuousBoundedAndSeeded) {
    float maxJump = 0, maxAbs = 0, diff = 0;
    for (int i = 0; i < 4000; ++i) {
        float t = i * 0.005f;
        float v = NoiseProfile::GradientNoise(t, 1);
        maxJump = std::max(maxJump, std::abs(v - NoiseProfile::GradientNoise(t + 0.001f, 1)));
        maxAbs = std::max(maxAbs, std::abs(v));
        diff = std::max(diff, std::abs(v - NoiseProfile::GradientNoise(t, 2)));
    }
    EXPECT_LE(maxAbs, 1.0f);
    EXPECT_GT(maxAbs, 0.3f);
    EXPECT_LT(maxJump, 0.01f);
    EXPECT_GT(diff, 0.3f);
    EXPECT_EQ(NoiseProfile::GradientNoise(3.0f, 5), 0.0f);  // zero at the lattice points
}

// The JSON text is well formed in each case, so the refusals come from FromJson: one for a
// frequency given as text, one for an array at the top level. In the accepted profile, index 0 is
// x and index 2 is z.
TEST(NoiseProfileTest, BadLayersAreRefused) {
    EXPECT_THROW(NoiseProfile::FromJson(nlohmann::json::parse(R"({"position": {"x": [{"frequency": "fast"}]}})")),
                 EngineError);
    EXPECT_THROW(NoiseProfile::FromJson(nlohmann::json::parse(R"([1, 2])")), EngineError);
    auto p =
        NoiseProfile::FromJson(nlohmann::json::parse(R"({"rotation": {"z": [{"frequency": 2, "amplitude": 1}]}})"));
    EXPECT_TRUE(p.position[0].empty());
    ASSERT_EQ(p.rotation[2].size(), 1u);
    EXPECT_EQ(p.rotation[2][0].frequency, 2.0f);
}
