/*
 * Checks how a camera switch travels from the manager to the controllers, their virtual cameras
 * and the brain that blends the picture. Load builds a scene from a list of codes and priorities
 * and normally runs one frame, since controllers start listening for switches only in their first
 * active step. The tests then switch, shake or destroy cameras and compare the manager's record,
 * the priorities and the brain's state, which need not agree at every moment.
 */
#include "game/camera/CameraManager.h"

#include <gtest/gtest.h>

#include "TestHarness.h"
#include "game/camera/CameraController.h"
#include "game/camera/NoiseResourceHelper.h"
#include "platform/Camera.h"
#include "platform/CameraBrain.h"
#include "platform/CameraNoise.h"
#include "platform/Resources.h"
#include "platform/VirtualCamera.h"

using namespace Engine;
using namespace Orvane::Maplewick;

namespace {
struct CamSetup {
    CameraCode code;
    int priority;
};

class CameraManagerTest : public Testing::EngineTest {
protected:
    // A level scene with a brain, the manager and one virtual camera per description, created together
    // as a scene load does; then the first frame runs the controllers' first-active steps.
    void Load(std::vector<CamSetup> cameras, float brainBlend = 1.5f, bool firstFrame = true) {
        // Captures by copy, because the scene function stays registered after Load has returned
        // and its arguments are gone.
        Runtime::RegisterScene("Level", [=](Scene& s) {
            auto* main = s.CreateObject("Main Camera");
            main->SetTag(Camera::kMainCameraTag);
            main->AddComponent<Camera>();
            main->AddComponent<CameraBrain>()->SetDefaultBlendTime(brainBlend);
            auto* manager = s.CreateObject("CameraManager")->AddComponent<CameraManager>();
            Testing::PlayedLevel().cameras.Set(manager);
            manager->blendDelayTime = 0.75f;
            Testing::PlayedLevel().cameras.Set(manager);
            for (const auto& cam : cameras) {
                auto* go = s.CreateObject("vcam" + std::to_string(static_cast<int>(cam.code)));
                // The code's number serves as the x position, so the main camera's x shows which
                // virtual camera it follows.
                go->GetTransform().SetPosition({static_cast<float>(cam.code), 0, -14});
                go->AddComponent<VirtualCamera>()->SetPriority(cam.priority);
                // The controller gets the same priority as the virtual camera, so the two agree
                // from the start.
                go->AddComponent<CameraController>(Testing::PlayedLevel(), cam.code, cam.priority);
            }
        });
        Runtime::LoadSceneNow("Level");
        if (firstFrame) Step();
    }
    CameraManager& Manager() { return *Testing::PlayedLevel().cameras; }
    // Throws KeyNotFoundError when no camera answers to the code.
    CameraController& Cam(CameraCode c) { return Manager().GetCamera(c); }
    CameraBrain* Brain() { return Runtime::FindObjectOfType<CameraBrain>(); }
};
}  // namespace

// Gameplay and Minigame tie at 15, above Main's 12, and Gameplay wins because it was created
// first. The blend time of 1.5 is the one Load gave the brain.
TEST_F(CameraManagerTest, InitialCameraIsTheHighestPriorityFirstAmongEquals) {
    Load({{CameraCode::Main, 12}, {CameraCode::Gameplay, 15}, {CameraCode::Minigame, 15}});
    EXPECT_EQ(Manager().CurrentCamera(), &Cam(CameraCode::Gameplay));
    EXPECT_EQ(Manager().CameraCount(), 3);
    EXPECT_FLOAT_EQ(Manager().DefaultBlendTime(), 1.5f);
}

// With three cameras the chosen one goes to 13, while the others each lose one but never drop
// below 10. In the first row Main goes from 11 to 10 and Minigame from 12 to 11; in the second
// Main is already at 10 and stays there.
TEST_F(CameraManagerTest, SwitchedCameraRisesAboveTheOthersWhichSinkToTen) {
    Load({{CameraCode::Main, 11}, {CameraCode::Gameplay, 10}, {CameraCode::Minigame, 12}});
    // Inside this test the name hides the fixture's Step(), so no frame runs between switches: the
    // priorities must change within the ChangeCamera call itself.
    struct Step {
        CameraCode to;
        int main, gameplay, minigame;
    } steps[] = {
        {CameraCode::Gameplay, 10, 13, 11}, {CameraCode::Gameplay, 10, 13, 10},  {CameraCode::Minigame, 10, 12, 13},
        {CameraCode::Main, 13, 11, 12},     {CameraCode::Secondary, 12, 10, 11},  // a code nobody answers to: everyone
                                                                                  // sinks
    };
    for (const auto& s : steps) {
        Manager().ChangeCamera(s.to, 0);
        EXPECT_EQ(Cam(CameraCode::Main).Priority(), s.main);
        EXPECT_EQ(Cam(CameraCode::Gameplay).Priority(), s.gameplay);
        EXPECT_EQ(Cam(CameraCode::Minigame).Priority(), s.minigame);
        // The rig's camera carries the same priority.
        EXPECT_EQ(Cam(CameraCode::Gameplay).RigCamera()->Priority(), s.gameplay);
    }
    // The last switch went to a code without a camera. It lowered the priorities but left Main,
    // the last camera actually chosen, as the current one.
    EXPECT_EQ(Manager().CurrentCamera(), &Cam(CameraCode::Main));
}

// The manager records the camera it was asked for, while the brain goes by priority alone. The two
// differ here until repeated switches have worn Main down from 16 to below Gameplay's 12.
TEST_F(CameraManagerTest, AHighContentPriorityStaysTheRigsChoiceUntilLowered) {
    Load({{CameraCode::Main, 16}, {CameraCode::Gameplay, 10}});
    Brain()->SetDefaultBlendTime(0);
    Manager().ChangeCamera(CameraCode::Gameplay, 0);  // Gameplay 12, Main 15
    Step();
    EXPECT_EQ(Manager().CurrentCamera(), &Cam(CameraCode::Gameplay));
    EXPECT_EQ(Brain()->ActiveVirtualCamera(), Cam(CameraCode::Main).RigCamera());
    for (int i = 0; i < 3; ++i) Manager().ChangeCamera(CameraCode::Gameplay, 0);  // Main 14, 13, 12
    Step();
    EXPECT_EQ(Brain()->ActiveVirtualCamera(), Cam(CameraCode::Main).RigCamera());  // a tie keeps Main
    Manager().ChangeCamera(CameraCode::Gameplay, 0);                               // Main 11
    Step();
    EXPECT_EQ(Brain()->ActiveVirtualCamera(), Cam(CameraCode::Gameplay).RigCamera());
}

TEST_F(CameraManagerTest, BlendTimesReachTheBrain) {
    Load({{CameraCode::Main, 10}, {CameraCode::Gameplay, 10}, {CameraCode::Minigame, 10}});
    Manager().ChangeCamera(CameraCode::Main, 0);
    EXPECT_FLOAT_EQ(Brain()->DefaultBlendTime(), 0.0f);
    Manager().ChangeCamera(CameraCode::Gameplay);  // the blend time found at creation
    EXPECT_FLOAT_EQ(Brain()->DefaultBlendTime(), 1.5f);
    // The 0.75 set in Load is added for this Minigame switch, giving 2 + 0.75 = 2.75. Switches to
    // Gameplay with a given time, such as the 0.25 in a later test, reach the brain unchanged.
    Manager().ChangeCamera(CameraCode::Minigame, 2.0f);  // plus blendDelayTime
    EXPECT_FLOAT_EQ(Brain()->DefaultBlendTime(), 2.75f);
}

TEST_F(CameraManagerTest, TheRigBlendsToTheSwitchedCamera) {
    Load({{CameraCode::Main, 11}, {CameraCode::Gameplay, 10}});
    Step();
    Camera* main = Camera::Main();
    EXPECT_EQ(main->GetTransform().Position().x, 0.0f);  // Main sits at x = 0
    Manager().ChangeCamera(CameraCode::Gameplay, 1.0f);  // Gameplay sits at x = 7
    StepSeconds(0.5);
    float halfway = main->GetTransform().Position().x;
    // The bounds are wide around the midpoint of 3.5, so the test does not depend on the exact
    // easing of the blend.
    EXPECT_GT(halfway, 2.0f);
    EXPECT_LT(halfway, 5.0f);
    // Makes 1.1 s in all, just past the blend of 1 s.
    StepSeconds(0.6);
    EXPECT_NEAR(main->GetTransform().Position().x, 7.0f, 1e-4f);
}

TEST_F(CameraManagerTest, ASwitchBeforeSubscriptionReachesOnlyTheBrain) {
    Load({{CameraCode::Main, 10}, {CameraCode::Gameplay, 10}}, 1.5f, /*firstFrame=*/false);
    // No controller is subscribed yet, so the count is 0, although the lookup by code below
    // already works. The switch sets the brain's blend time but leaves the priority at 10.
    EXPECT_EQ(Manager().CameraCount(), 0);
    Manager().ChangeCamera(CameraCode::Gameplay, 0.25f);
    EXPECT_EQ(Cam(CameraCode::Gameplay).Priority(), 10);
    EXPECT_FLOAT_EQ(Brain()->DefaultBlendTime(), 0.25f);
    Step();
    EXPECT_EQ(Manager().CameraCount(), 2);
    Manager().ChangeCamera(CameraCode::Gameplay, 0.25f);
    EXPECT_EQ(Cam(CameraCode::Gameplay).Priority(), 12);
}

TEST_F(CameraManagerTest, ShakeRaisesTheNoiseGainForItsTimeAndOverlapsCutEachOtherShort) {
    Load({{CameraCode::Main, 10}});
    CameraController& cam = Cam(CameraCode::Main);
    CameraNoise* noise = cam.Noise();
    ASSERT_NE(noise, nullptr);
    ASSERT_NE(noise->Profile(), nullptr);  // the shipped profile was loaded
    EXPECT_FLOAT_EQ(noise->AmplitudeGain(), 0.0f);

    Manager().Shake(3, 0.25f);
    EXPECT_FLOAT_EQ(noise->AmplitudeGain(), 3.0f);
    StepSeconds(0.2);
    // The new gain replaces the old one, giving 1 and not 3 + 1. This shake would last until 0.7
    // s, but the first one ends at 0.25 s and sets the gain to 0 for both.
    cam.Shake(1, 0.5f);
    EXPECT_FLOAT_EQ(noise->AmplitudeGain(), 1.0f);
    StepSeconds(0.1);  // the first shake ends and resets the gain
    EXPECT_FLOAT_EQ(noise->AmplitudeGain(), 0.0f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(noise->AmplitudeGain(), 0.0f);
}

TEST_F(CameraManagerTest, AnExistingNoiseStageIsLeftAsConfigured) {
    Runtime::RegisterScene("Level", [](Scene& s) {
        Testing::PlayedLevel().cameras.Set(s.CreateObject("CameraManager")->AddComponent<CameraManager>());
        auto* go = s.CreateObject("vcam");
        go->AddComponent<VirtualCamera>();
        // Added before the controller, so the controller finds a noise stage in place and neither
        // adds a second one nor loads a profile into it.
        auto* n = go->AddComponent<CameraNoise>();
        n->SetAmplitudeGain(0.5f);
        auto* c = go->AddComponent<CameraController>(Testing::PlayedLevel());
        c->SetDefaultFrequency(2);
    });
    Runtime::LoadSceneNow("Level");
    Step();
    CameraNoise* noise = Manager().GetCamera(CameraCode::Main).Noise();
    ASSERT_NE(noise, nullptr);
    EXPECT_FLOAT_EQ(noise->AmplitudeGain(), 0.5f);
    EXPECT_EQ(noise->Profile(), nullptr);
    EXPECT_EQ(noise->GetGameObject().GetComponents<CameraNoise>().size(), 1u);
}

TEST_F(CameraManagerTest, DuplicateCodesAndMissingCodesAreErrors) {
    // The first frame is left out, which shows that the duplicate is reported while the scene is
    // being created. It is logged, not thrown, so the load completes.
    Load({{CameraCode::Main, 10}, {CameraCode::Main, 11}}, 1.5f, false);
    EXPECT_GT(log.Count("Two cameras have the code 0", LogLevel::Error), 0);
    Runtime::Reset();
    Load({{CameraCode::Main, 10}});
    EXPECT_THROW(Manager().GetCamera(CameraCode::Minigame), KeyNotFoundError);
}

TEST_F(CameraManagerTest, ADestroyedCameraNoLongerHearsSwitches) {
    Load({{CameraCode::Main, 10}, {CameraCode::Gameplay, 10}});
    Runtime::Destroy(&Cam(CameraCode::Gameplay).GetGameObject());
    // Lets the destruction take effect before the switch.
    Step();
    Manager().ChangeCamera(CameraCode::Main, 0);  // must not reach the destroyed controller
    // Main rises to 12, the same value as with two cameras, although it is the only one left.
    EXPECT_EQ(Cam(CameraCode::Main).Priority(), 12);
    EXPECT_THROW(Manager().GetCamera(CameraCode::Gameplay), KeyNotFoundError);
}

TEST(NoiseResourceHelperTest, PathOfTheSixDProfileAndErrorForOthers) {
    EXPECT_EQ(NoiseResourceHelper::GetNoisePath(NoiseType::SixDNoise), "CameraSystem/6DNoise");
    Resources::SetContentRoot({});
    EXPECT_TRUE(Resources::Exists(NoiseResourceHelper::GetNoisePath(NoiseType::SixDNoise)));
    try {
        // The value 3 names no known noise type, so the lookup throws instead of returning a path.
        NoiseResourceHelper::GetNoisePath(static_cast<NoiseType>(3));
        FAIL() << "expected an error";
    } catch (const FileNotFoundError& e) {
        // The text is compared in full, including the dotless i (U+0131), so changing that letter
        // in the message breaks the test.
        EXPECT_STREQ(e.what(), "Cant find noise asset of \u0131d 3 in CameraSystem");
    }
}
