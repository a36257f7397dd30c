// The fade-in and the pop-in of cards and panels: a fade shows its group at alpha 0 for a frame
// before it starts, a pop starts at 0.7 each time it is enabled, and both can run on real time
// while the game's clock stands still.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "TestHarness.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "ui/Fade.h"
#include "ui/Scale.h"

namespace {

using namespace Engine;
using Orvane::Maplewick::UI::Fade;
using Orvane::Maplewick::UI::Scale;

class FadeScaleTest : public Testing::EngineTest {
protected:
    /// A hidden card with a UI group at full alpha and the fade on it.
    Fade* HiddenFadingCard(float delay, float duration = 1.5f, bool unscaled = false) {
        card = Runtime::CreateObject("Card");
        group = card->AddComponent<CanvasGroup>();
        card->SetActive(false);
        Fade* fade = card->AddComponent<Fade>(Fade::Settings{duration, delay, unscaled});
        Step();
        return fade;
    }
    GameObject* card = nullptr;
    CanvasGroup* group = nullptr;
};

struct FadeCase {
    float delay;
    float timeScale;
    bool unscaled;
};
void PrintTo(const FadeCase& c, std::ostream* os) {
    *os << "delay " << c.delay << " s, time scale " << c.timeScale << (c.unscaled ? ", real time" : "");
}

class FadeTimingTest : public FadeScaleTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(FadeTimingTest, HoldsAlphaZeroAFrameAndTheDelayThenRisesToOneOverItsDuration) {
    const FadeCase c = GetParam();
    HiddenFadingCard(c.delay, 1.0f, c.unscaled);
    GameTime::SetTimeScale(c.timeScale);
    card->SetActive(true);
    EXPECT_EQ(group->alpha, 0.0f);
    Step();  // the first frame shows the group hidden, whatever the delay
    EXPECT_EQ(group->alpha, 0.0f);
    const int delayFrames = static_cast<int>(c.delay / kDt) - 2;
    if (delayFrames > 0) {
        Step(delayFrames);
        EXPECT_EQ(group->alpha, 0.0f);
    }
    Step(static_cast<int>((c.delay + 0.5f) / kDt) - std::max(delayFrames, 0));
    EXPECT_GT(group->alpha, 0.2f);
    EXPECT_LT(group->alpha, 0.8f);
    Step(static_cast<int>(0.6f / kDt));
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, FadeTimingTest,
                         ::testing::Values(FadeCase{0.0f, 1.0f, false}, FadeCase{0.5f, 1.0f, false},
                                           // a panel over a paused game fades on real time
                                           FadeCase{0.0f, 0.0f, true}),
                         [](const ::testing::TestParamInfo<FadeCase>& info) {
                             const FadeCase& c = info.param;
                             if (c.unscaled) return std::string("RealTimeWhilePaused");
                             return c.delay > 0 ? std::string("AfterADelay") : std::string("AtOnce");
                         });

TEST_F(FadeScaleTest, AFadeOnGameTimeWaitsWhileTheClockStands) {
    HiddenFadingCard(0, 0.5f);
    GameTime::SetTimeScale(0);
    card->SetActive(true);
    Step(60);
    EXPECT_EQ(group->alpha, 0.0f);
    GameTime::SetTimeScale(1);
    Step(40);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(FadeScaleTest, ShowingTheCardAgainFadesItAgainFromZero) {
    HiddenFadingCard(0, 0.5f);
    card->SetActive(true);
    Step(40);
    ASSERT_FLOAT_EQ(group->alpha, 1.0f);
    card->SetActive(false);
    Step();
    card->SetActive(true);
    EXPECT_EQ(group->alpha, 0.0f);
    Step();
    EXPECT_EQ(group->alpha, 0.0f);
    Step(40);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(FadeScaleTest, EnablingAScaleAgainReplaysThePopFromSevenTenths) {
    GameObject* button = Runtime::CreateObject("Button");
    button->SetActive(false);
    button->AddComponent<Scale>(Scale::Settings{0.5f, Engine::Ease::OutCubic, false});
    Step();
    button->SetActive(true);
    EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, Scale::kStartScale);  // at once
    Step(12);
    const float midway = button->GetTransform().LocalScale().x;
    EXPECT_GT(midway, Scale::kStartScale);
    EXPECT_LT(midway, 1.0f);
    // Hidden half-way and shown again: the pop starts over, and ends at full size.
    button->SetActive(false);
    Step(5);
    button->SetActive(true);
    EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, Scale::kStartScale);
    Step(40);
    EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().y, 1.0f);
    EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().z, 1.0f);
}

TEST_F(FadeScaleTest, AScaleOnRealTimePopsWhileTheClockStands) {
    GameObject* panel = Runtime::CreateObject("Panel");
    panel->SetActive(false);
    panel->AddComponent<Scale>(Scale::Settings{0.3f, Engine::Ease::OutCubic, true});
    Step();
    GameTime::SetTimeScale(0);
    panel->SetActive(true);
    Step(30);
    EXPECT_FLOAT_EQ(panel->GetTransform().LocalScale().x, 1.0f);
}

}  // namespace
