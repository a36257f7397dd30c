#include "levels/HintLine.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <variant>

#include "TestHarness.h"
#include "platform/DrawList.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"

using namespace Orvane::Maplewick::Levels;

namespace {

class HintLineTest : public Testing::EngineTest {
protected:
    HintLine* Line() { return Engine::Runtime::CreateObject("HintLine")->AddComponent<HintLine>(); }
    // An L: one unit down, then one unit right.
    const std::vector<glm::vec2> route{{0, 0}, {0, -1}, {1, -1}};
};

}  // namespace

// The marks follow the route at even steps of arc length from its start, round the corner, and
// every few of them is an arrowhead pointing the way along its leg.
TEST_F(HintLineTest, MarksLieEvenlyAlongTheRouteAndArrowsPointTheWay) {
    HintLine* line = Line();
    line->Show(route, {{1, -1}});
    const auto& marks = line->Marks();
    ASSERT_EQ(marks.size(), 7u);  // at 0, 0.32, ... 1.92 of the 2 units
    for (size_t i = 0; i < marks.size(); ++i) {
        SCOPED_TRACE(i);
        const float s = static_cast<float>(i) * HintLine::kMarkSpacing;
        const glm::vec2 expected = s <= 1 ? glm::vec2(0, -s) : glm::vec2(s - 1, -1);
        EXPECT_NEAR(marks[i].position.x, expected.x, 1e-4f);
        EXPECT_NEAR(marks[i].position.y, expected.y, 1e-4f);
        const glm::vec2 along = s <= 1 ? glm::vec2(0, -1) : glm::vec2(1, 0);
        EXPECT_NEAR(marks[i].direction.x, along.x, 1e-5f);
        EXPECT_NEAR(marks[i].direction.y, along.y, 1e-5f);
        EXPECT_EQ(marks[i].arrow, i > 0 && i % HintLine::kArrowEvery == 0);
    }
    EXPECT_EQ(line->Route(), route);
}

// Bright at first, dimmer after about three seconds, and down to the trace at the first press,
// where it stays; a later press changes nothing, and the trace never disappears.
TEST_F(HintLineTest, TheLineFadesOverTimeAndAgainAtTheFirstPressThenStaysAsATrace) {
    HintLine* line = Line();
    EXPECT_EQ(line->Strength(), 0);
    line->Show(route, {});
    Step();
    EXPECT_GT(line->Strength(), 0.98f);
    EXPECT_GT(line->Glow(), 0.95f);
    StepSeconds(HintLine::kFadeSeconds);
    EXPECT_NEAR(line->Strength(), HintLine::kAfterFade, 0.01f);
    EXPECT_GT(line->Glow(), 0.2f);  // not yet the trace: the press is still to come

    line->Press();
    StepSeconds(HintLine::kPressFadeSeconds + 0.05);
    EXPECT_FLOAT_EQ(line->Strength(), HintLine::kTrace);
    EXPECT_EQ(line->Glow(), 0);
    line->Press();
    StepSeconds(30);
    EXPECT_FLOAT_EQ(line->Strength(), HintLine::kTrace);

    // A press before the first fade is over goes to the trace as well.
    HintLine* early = Line();
    early->Show(route, {});
    StepSeconds(0.5);
    early->Press();
    StepSeconds(HintLine::kPressFadeSeconds + 0.05);
    EXPECT_FLOAT_EQ(early->Strength(), HintLine::kTrace);
}

// The line is world geometry in front of the soil and pools and behind the roots, so the canvas
// (HUD, cards) always draws over it; marks off the screen are left out.
TEST_F(HintLineTest, DrawsOnlyInTheWorldBetweenTheSoilAndTheRoots) {
    HintLine* line = Line();
    Engine::DrawList list;
    Engine::DrawContext context{list, glm::mat4(1.0f)};
    line->CollectDraw(context);
    EXPECT_TRUE(list.world.empty());  // nothing before it is shown

    line->Show({{0, 0.5f}, {0, -0.5f}}, {{0, -0.5f}});
    line->CollectDraw(context);
    ASSERT_FALSE(list.world.empty());
    EXPECT_TRUE(list.ui.empty());
    for (const auto& item : list.world) {
        const float depth = Engine::DepthOf(item);
        EXPECT_LT(depth, -0.05f);  // nearer than the pools
        EXPECT_GT(depth, -0.2f);   // farther than the roots
    }

    list.Clear();
    Engine::DrawContext away{list, glm::translate(glm::mat4(1.0f), glm::vec3(0, 50, 0))};
    line->CollectDraw(away);
    EXPECT_TRUE(list.world.empty());
}
