/*
 * Moves a tagged tip by hand into a trap's trigger circle and checks what the touch does to the
 * game state, the trap, the haptics and the screen. The fixture gives its scene contents to the
 * base as a callback, so a test chooses the tag first, then calls Play, then moves the tip.
 */
#include <gtest/gtest.h>

#include "core/LevelManager.h"
#include "core/StoredSettings.h"
#include "game/DiggingState.h"
#include "game/LevelLoseState.h"
#include "game/OutcomeLevel.h"
#include "platform/CircleCollider.h"
#include "platform/ParticleEffect.h"
#include "platform/Rigidbody.h"
#include "tree/PlatAnimTrigger.h"

using namespace Engine;
using namespace Orvane::Maplewick;
using namespace Orvane::Maplewick::GameManagement;

namespace {
class PlatAnimTriggerTest : public Testing::OutcomeLevelTest {
protected:
    void SetUp() override {
        OutcomeLevelTest::SetUp();
        // The lambda captures the fixture, not the tag's value, so the tip gets whatever tag holds
        // when the scene is built.
        content = [this](Scene& s) {
            GameObject* trap = s.CreateObject("PlantTrap");
            trap->GetTransform().SetPosition({0, -3, 0});
            trap->AddComponent<CircleCollider>()->SetIsTrigger(true);
            trap->AddComponent<PlatAnimTrigger>(Testing::PlayedLevel(), trap->AddComponent<ParticleEffect>());

            GameObject* tip = s.CreateObject("Tip");
            tip->SetTag(tag);
            tip->GetTransform().SetPosition({0, 0, 0});
            // Without gravity the tip stays where it is put, so it reaches the trap three units
            // below only through MoveTip.
            tip->AddComponent<Rigidbody>()->SetGravityScale(0);
            tip->AddComponent<CircleCollider>()->SetRadius(0.2f);
        };
    }
    void MoveTip(Vec3 to) {
        Runtime::Find("Tip")->GetTransform().SetPosition(to);
        Step(2);
    }
    // Searches the scene on each call, so after a restart it finds the new trap and not a stale
    // pointer.
    PlatAnimTrigger* Trap() { return Runtime::FindObjectOfType<PlatAnimTrigger>(); }
    std::string tag = "Player";
};
}  // namespace

TEST_F(PlatAnimTriggerTest, ThePlayerReachingTheTrapLosesTheLevelOnce) {
    Play();
    ASSERT_TRUE(In<DiggingState>());
    // The centres end up 0.1 apart, inside the tip's own 0.2 radius, so the circles overlap
    // whatever radius the trap has.
    MoveTip({0, -2.9f, 0});
    auto* lose = dynamic_cast<LevelLoseState*>(GameManager::CurrentState());
    ASSERT_NE(lose, nullptr);
    EXPECT_FLOAT_EQ(lose->CameraDelay(), 0.5f);
    EXPECT_FALSE(Testing::PlayedLevel().flags.isMovementFree);
    EXPECT_TRUE(Trap()->isEaten);
    EXPECT_EQ(Trap()->PlantParticle()->PlayCount(), 1);
    EXPECT_EQ(haptics->pulses, std::vector<HapticType>{HapticType::Failure});
    EXPECT_EQ(log.Count("", LogLevel::Error), 0);  // the camera shake found its camera

    // Leaving first makes the return a new entry; unchanged state, play count and pulse count then
    // show that the trap reacts once.
    MoveTip({0, 0, 0});
    MoveTip({0, -3, 0});  // and back in: the trap is spent
    EXPECT_EQ(GameManager::CurrentState(), lose);
    EXPECT_EQ(Trap()->PlantParticle()->PlayCount(), 1);
    EXPECT_EQ(haptics->pulses.size(), 1u);
    StepSeconds(1.0);
    EXPECT_EQ(CurrentScreen(), ScreenCode::LevelEndFail);

    Testing::PlayedLevel().levels->RestartLevel();
    Step(3);
    EXPECT_FALSE(Trap()->isEaten);  // a fresh trap in the reloaded level
    EXPECT_FALSE(In<LevelLoseState>());
}

TEST_F(PlatAnimTriggerTest, OtherTagsAreIgnoredAndHapticsFollowTheSwitch) {
    tag = "Untagged";
    Play();
    MoveTip({0, -3, 0});
    EXPECT_TRUE(In<DiggingState>());
    EXPECT_FALSE(Trap()->isEaten);

    // The second Play builds the scene again with the new tag, so the same move now loses the
    // level while the pulse list stays empty.
    tag = "Player";
    CoreFramework::StoredSettings::SetIsHapticOpen(false);
    Play();
    MoveTip({0, -3, 0});
    EXPECT_TRUE(In<LevelLoseState>());
    EXPECT_TRUE(haptics->pulses.empty());
}
