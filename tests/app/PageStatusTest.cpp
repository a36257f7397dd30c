// The page's check plays by touch with nothing but the game's status to see by; here a player
// who reads only the status, and touches only where it says things are, wins level 1.
#include "app/PageStatus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "GameHarness.h"
#include "ShippedLevels.h"
#include "platform/Screen.h"
#include "platform/ScriptedInput.h"

namespace Maplewick::App {
namespace {

using nlohmann::json;

class PageStatusTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        touch = std::make_shared<Engine::ScriptedInput>(Engine::ScriptedInput::Device::Touch);
        Engine::Runtime::SetInputSource(touch);
        PageStatus::CountSceneLoads();
    }
    /// The status in game-screen pixels (the page's coordinates without a letterbox).
    static json Status() {
        return PageStatus::Describe([](glm::vec2 p) { return p; });
    }
    /// Game-screen pixels (y down) to the engine's screen pixels (y up), where input goes.
    static Engine::Vec2 Engine(const json& at) {
        return {at[0].get<float>(), static_cast<float>(Engine::Screen::Height()) - at[1].get<float>()};
    }
    static glm::vec2 Page(const json& at) { return {at[0].get<float>(), at[1].get<float>()}; }
    void TapButton(const std::string& name) {
        const json s = Status();
        const auto& buttons = s["buttons"];
        const auto b = std::find_if(buttons.begin(), buttons.end(), [&](const json& x) { return x["name"] == name; });
        ASSERT_NE(b, buttons.end()) << name << " is not in " << s.dump();
        touch->Tap(Now(), Engine((*b)["at"]));
        Step(30);  // frames, not game time: the pause menu stops the game's clock
    }
    std::shared_ptr<Engine::ScriptedInput> touch;
};

TEST_F(PageStatusTest, APlayerWhoOnlyReadsTheStatusWinsTheFirstLevelByTouch) {
    const auto shipped = Testing::ShippedLevels::Load(false);
    ASSERT_TRUE(shipped.problem.empty()) << shipped.problem;
    shipped.RegisterScenes();
    ASSERT_TRUE(Engine::Runtime::LoadSceneNow(Testing::ShippedLevels::SceneName(shipped.nums.front())));
    const float w = static_cast<float>(Engine::Screen::Width());
    const float h = static_cast<float>(Engine::Screen::Height());

    // The intro card is said to be open, and a tap closes it.
    StepSeconds(1.0);
    ASSERT_TRUE(Status()["introOpen"].get<bool>()) << Status().dump();
    for (int taps = 0; taps < 5 && Status()["introOpen"].get<bool>(); ++taps) {
        touch->Tap(Now(), {w / 2, h * 0.45f});
        Step(60);
    }
    ASSERT_FALSE(Status()["introOpen"].get<bool>());

    // The pause button is where the status says: a tap there opens the menu, Resume closes it.
    TapButton("PauseButton");
    EXPECT_TRUE(Status()["paused"].get<bool>());
    EXPECT_EQ(Status()["panel"], "PauseMenu");
    TapButton("ResumeButton");
    EXPECT_FALSE(Status()["paused"].get<bool>());

    // Press the tip and lead it through the water to the finishing water, a little ahead of it.
    const char* kinds[] = {"Water", "FinishWater"};
    size_t target = 0;
    bool down = false;
    glm::vec2 finger{0, 0};
    json s = Status();
    for (int frame = 0;
         frame < 90 * 60 && (s["state"] == "GameStartState" || s["state"] == "DiggingState") && !s["tip"].is_null();
         ++frame) {
        const glm::vec2 tip = Page(s["tip"]);
        glm::vec2 goal{0, 0};
        for (const json& pool : s["pools"])
            if (pool["kind"] == kinds[target] && !pool["at"].is_null()) goal = Page(pool["at"]);
        ASSERT_NE(goal, glm::vec2(0, 0)) << "no " << kinds[target] << " pool in " << s.dump();
        const float left = glm::length(goal - tip);
        if (left < 30.0f && target == 0) {
            target = 1;
            continue;
        }
        if (!down) {
            finger = tip;
            touch->Press(Now(), Engine(s["tip"]));
            down = true;
        } else if (glm::length(finger - tip) < 80.0f) {
            const glm::vec2 aim = goal + (goal - tip) / std::max(left, 1.0f) * 35.0f;
            const glm::vec2 d = aim - finger;
            finger += d * std::min(1.0f, 8.0f / std::max(glm::length(d), 0.01f));
            touch->Move(Now(), {finger.x, h - finger.y});
        }
        Step();
        s = Status();
    }
    ASSERT_EQ(target, 1u) << "the tip never reached the water: " << s.dump();
    if (down) touch->Release(Now(), {finger.x, h - finger.y});

    // The fruit, where the status shows it, is tapped until the level is won.
    for (int taps = 0; taps < 150 && s["state"] != "LevelWinState" && s["state"] != "LevelLoseState"; ++taps) {
        if (s["state"] == "MiniGameState" && !s["fruit"].empty() && !s["fruit"][0].is_null())
            touch->Tap(Now(), Engine(s["fruit"][0]));
        Step(24);
        s = Status();
    }
    EXPECT_EQ(s["state"], "LevelWinState") << s.dump();
}

}  // namespace
}  // namespace Maplewick::App
