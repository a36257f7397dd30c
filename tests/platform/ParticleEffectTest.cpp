/*
 * Steps a ParticleEffect and checks when it bursts, when its particles die and when it stops
 * playing. Playing follows the duration and particles follow their own lifetime, so either may end
 * first.
 */
#include <gtest/gtest.h>

#include "TestHarness.h"
#include "platform/ParticleEffect.h"

using namespace Engine;

namespace {
class ParticleEffectTest : public Testing::EngineTest {
protected:
    // The lifetime is shorter than the duration, which leaves a gap from 0.3 to 0.5 s where the
    // effect plays without particles. The object sits off the origin so that a burst ignoring its
    // transform would show.
    ParticleEffect* Make() {
        GameObject* obj = Runtime::CreateObject("Effect");
        obj->GetTransform().SetPosition({2, 3, 0});
        auto* fx = obj->AddComponent<ParticleEffect>();
        fx->burstCount = 5;
        fx->duration = 0.5f;
        fx->particleLifetime = 0.3f;
        return fx;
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
    // Now at 0.35 s, inside that gap. The last step goes to 0.55 s, past the duration.
    StepSeconds(0.15);
    EXPECT_TRUE(fx->Particles().empty());  // past their lifetime
    EXPECT_TRUE(fx->IsPlaying());
    StepSeconds(0.2);
    EXPECT_FALSE(fx->IsPlaying());
}

TEST_F(ParticleEffectTest, ALoopingEffectBurstsAgainUntilStopped) {
    ParticleEffect* fx = Make();
    fx->loop = true;
    // Longer than the 1.65 s this test runs, so no particle expires and the count is 5 for each
    // burst.
    fx->particleLifetime = 2;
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
    // Made inactive before the component is added, so activation is what starts the effect.
    obj->SetActive(false);
    auto* fx = obj->AddComponent<ParticleEffect>();
    fx->playOnEnable = true;
    Step();
    EXPECT_FALSE(fx->IsPlaying());
    obj->SetActive(true);
    EXPECT_TRUE(fx->IsPlaying());
    EXPECT_EQ(fx->PlayCount(), 1);
}
