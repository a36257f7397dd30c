/*
 * Plays a particle effect through the engine harness in timed steps and checks when bursts come,
 * when particles die and when the play itself ends. The tests build the effect with Make, or by
 * hand where the object must be inactive first, then alternate play control and stepping with
 * reads of the particle list. Play duration and particle lifetime run out independently, and the
 * expectations turn on which ends first.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TestHarness.h"
#include "platform/ParticleEffect.h"

using namespace Engine;

namespace {
class ParticleEffectTest : public Testing::EngineTest {
protected:
    // Five particles a burst, a play of 0.5 s, particles that live 0.3 s unless `change` says
    // otherwise.
    ParticleEffect* Make(const std::function<void(ParticleEffect::Settings&)>& change = {}) {
        GameObject* obj = Runtime::CreateObject("Effect");
        obj->GetTransform().SetPosition({2, 3, 0});
        ParticleEffect::Settings settings;
        settings.burstCount = 5;
        settings.duration = 0.5f;
        settings.particleLifetime = 0.3f;
        if (change) change(settings);
        return obj->AddComponent<ParticleEffect>(std::move(settings));
    }
};
}  // namespace

TEST_F(ParticleEffectTest, APlayBurstsAtTheObjectAndEndsAfterItsDuration) {
    ParticleEffect* fx = Make();
    Step();
    EXPECT_FALSE(fx->IsPlaying());
    fx->Play();
    EXPECT_TRUE(fx->IsPlaying());
    ASSERT_EQ(fx->Particles().size(), 5u);
    EXPECT_EQ(fx->Particles()[0].position, Vec3(2, 3, 0));
    StepSeconds(0.2);
    EXPECT_NE(fx->Particles()[0].position, Vec3(2, 3, 0));  // they move out
    // Now 0.2 + 0.15 = 0.35 s into the play: past the 0.3 s lifetime but short of the 0.5 s
    // duration.
    StepSeconds(0.15);
    EXPECT_TRUE(fx->Particles().empty());  // past their lifetime
    EXPECT_TRUE(fx->IsPlaying());
    StepSeconds(0.2);
    EXPECT_FALSE(fx->IsPlaying());
}

TEST_F(ParticleEffectTest, ALoopingEffectBurstsAgainUntilStopped) {
    ParticleEffect* fx = Make([](ParticleEffect::Settings& s) {
        s.loop = true;
        // Outlasts the 1.05 + 0.6 = 1.65 s stepped here, so no particle expires and the list size
        // counts bursts of five.
        s.particleLifetime = 2;
    });
    fx->Play();
    StepSeconds(1.05);
    EXPECT_EQ(fx->Particles().size(), 15u);  // at 0, 0.5 and 1.0 s
    EXPECT_TRUE(fx->IsPlaying());
    fx->Stop();
    EXPECT_FALSE(fx->IsPlaying());
    StepSeconds(0.6);
    EXPECT_EQ(fx->Particles().size(), 15u);  // no new bursts; those out live on
    fx->Stop(true);
    EXPECT_TRUE(fx->Particles().empty());
}

TEST_F(ParticleEffectTest, PlayOnEnableStartsWhenTheObjectIsActivated) {
    GameObject* obj = Runtime::CreateObject("Bubbles");
    // Must come before AddComponent, so that activation alone can start the play.
    obj->SetActive(false);
    ParticleEffect::Settings settings;
    settings.playOnEnable = true;
    auto* fx = obj->AddComponent<ParticleEffect>(std::move(settings));
    Step();
    EXPECT_FALSE(fx->IsPlaying());
    obj->SetActive(true);
    EXPECT_TRUE(fx->IsPlaying());
    EXPECT_EQ(fx->PlayCount(), 1);
}
