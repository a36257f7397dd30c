/*
 * Checks the small visual components around the pot and the tree by stepping the engine's clock
 * and reading back alpha, scale, position or play state. Timed effects are sampled at chosen
 * moments, some just before an expected change and some after its end, so the waits in a test
 * build on each other and cannot be reordered.
 */
#include <gtest/gtest.h>

#include "TestHarness.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleEffect.h"
#include "tree/FlowerPotAnimationHandler.h"
#include "tree/PoisonEffectHandler.h"
#include "tree/Punch.h"
#include "tree/ScaleTree.h"
#include "tree/SetColliderPosition.h"
#include "tree/VFXTransformSetter.h"

using namespace Engine;
using Orvane::Maplewick::FlowerPotAnimationHandler;

namespace {
class PotEffectsTest : public Testing::EngineTest {
protected:
    // Registers the new pot as the played level's pot. The renderer starts disabled with alpha
    // 0.4, so the first test can tell that initialising enables it and makes it opaque. Without a
    // renderer Configure is not called, and the pot then reports that it does not exist.
    FlowerPotAnimationHandler* Pot(bool withRenderer) {
        Runtime::BeginBatch();  // fields are set before the instance initialises, as content does
        GameObject* obj = Runtime::CreateObject("FlowerPot");
        auto* pot = obj->AddComponent<FlowerPotAnimationHandler>();
        Testing::PlayedLevel().pot.Set(pot);
        if (withRenderer) {
            auto* renderer = obj->AddComponent<MeshRenderer>();
            renderer->SetEnabled(false);
            renderer->GetMaterial().SetColor(Color{0.5f, 0.3f, 0.2f, 0.4f});
            pot->Configure(renderer);
        }
        Runtime::EndBatch();
        return pot;
    }
};
}  // namespace

TEST_F(PotEffectsTest, ThePotStartsOpaqueAndFadesInOnlyAfterTheLastEffect) {
    FlowerPotAnimationHandler* pot = Pot(true);
    EXPECT_TRUE(pot->IsExist());
    EXPECT_TRUE(pot->PotRenderer()->Enabled());
    EXPECT_EQ(pot->Alpha(), 1);
    pot->FadeOut(0.5f);
    // Outlasts the 0.5 s fade by 0.05 s, so the alpha has settled on exactly 0.
    StepSeconds(0.55);
    EXPECT_EQ(pot->Alpha(), 0);

    // The sum is 0.3 + 2 = 2.3 s, which FadeIn without an argument waits before it moves the
    // alpha: still 0 at 2.28 s, partway at 2.78 s and 1 at 3.38 s.
    pot->totalTime = 100 * 0.003f + 2;  // a crush wave over 100 segments
    pot->FadeIn();
    EXPECT_TRUE(log.Contains("Total Time 2.3"));
    StepSeconds(2.28);
    EXPECT_EQ(pot->Alpha(), 0);
    StepSeconds(0.5);
    EXPECT_GT(pot->Alpha(), 0);
    EXPECT_LT(pot->Alpha(), 1);
    StepSeconds(0.6);
    EXPECT_EQ(pot->Alpha(), 1);
    EXPECT_EQ(pot->PotRenderer()->GetMaterial().GetColor().r, 0.5f);  // only the alpha moves
}

TEST_F(PotEffectsTest, ALevelWithoutAPotRendererIgnoresEveryFade) {
    FlowerPotAnimationHandler* pot = Pot(false);
    EXPECT_FALSE(pot->IsExist());
    pot->FadeOut(0.1f);
    pot->FadeIn(0.1f);
    // This overload logs its waiting time when a pot exists; the log check below shows that it
    // gives up before that point here.
    pot->FadeIn();
    StepSeconds(0.2);
    EXPECT_EQ(pot->Alpha(), 1);
    EXPECT_FALSE(log.Contains("Total Time"));
}

TEST_F(PotEffectsTest, StepsAddUpAndPopInsRunToTheirEnds) {
    GameObject* collider = Runtime::CreateObject("Collider");
    auto* setter = collider->AddComponent<SetColliderPosition>();
    setter->SetPosition(0.5f);
    StepSeconds(0.05);
    // Asked for only 0.05 s after the first step. The final height of 0.5 + 0.5 = 1.0 shows that
    // steps add up even when they come close together.
    setter->SetPosition(0.5f);
    StepSeconds(0.15);
    EXPECT_FLOAT_EQ(collider->GetTransform().LocalPosition().y, 1.0f);

    GameObject* tree = Runtime::CreateObject("Tree");
    tree->GetTransform().SetLocalScale({0.2f, 0.2f, 0.2f});
    tree->AddComponent<ScaleTree>();
    StepSeconds(0.5);
    EXPECT_GT(tree->GetTransform().LocalScale().x, 0.2f);
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(tree->GetTransform().LocalScale().x, 1.0f);

    GameObject* badge = Runtime::CreateObject("Badge");
    badge->GetTransform().SetLocalScale({0, 0, 0});
    auto* punch = badge->AddComponent<Punch>();
    StepSeconds(0.35);
    EXPECT_FLOAT_EQ(badge->GetTransform().LocalScale().y, 1.0f);
    // The shrink has to keep running for the next 0.35 s without relying on the disabled
    // component's own updates.
    punch->SetEnabled(false);  // pops out although the component is off
    StepSeconds(0.35);
    EXPECT_FLOAT_EQ(badge->GetTransform().LocalScale().z, 0.0f);
}

TEST_F(PotEffectsTest, AnEffectIsPlacedAtItsAbsolutePositionAndPoisonBubblingStops) {
    GameObject* parent = Runtime::CreateObject("Parent");
    parent->GetTransform().SetPosition({5, 5, 5});
    // The batch holds back initialisation until both the parent and the offset are set. A result
    // of (1, 2, 3), not (6, 7, 8), shows that the offset is a world position and is not added to
    // the parent's.
    Runtime::BeginBatch();
    GameObject* fx = Runtime::CreateObject("Fx");
    fx->GetTransform().SetParent(&parent->GetTransform());
    fx->AddComponent<Orvane::Maplewick::VFXTransformSetter>()->_offset = {1, 2, 3};
    Runtime::EndBatch();
    EXPECT_EQ(fx->GetTransform().Position(), Vec3(1, 2, 3));

    GameObject* pool = Runtime::CreateObject("PoisonPool");
    ParticleEffect::Settings bubbling;
    // A looping effect does not run out by itself, so the stop seen below comes from the handler.
    bubbling.loop = true;
    auto* bubbles = pool->AddComponent<ParticleEffect>(std::move(bubbling));
    auto* handler = pool->AddComponent<Orvane::Maplewick::Pot::PoisonEffectHandler>(bubbles);
    bubbles->Play();
    Step();
    handler->ClosePoisonVFX();
    EXPECT_FALSE(bubbles->IsPlaying());
}
