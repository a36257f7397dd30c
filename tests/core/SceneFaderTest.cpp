// Scene changes through the fader: the old scene darkens for a quarter second before the new one
// loads, the cover lifts over the next quarter second, a second request during the fade-out
// does not load twice, and a paused game's clock does not hold the fade.
#include "core/SceneFader.h"

#include <gtest/gtest.h>

#include "GameHarness.h"
#include "core/LevelManager.h"
#include "platform/DrawList.h"
#include "platform/Drawable.h"

namespace {

using namespace Engine;
using Orvane::Maplewick::LevelManager;
using Orvane::Maplewick::SceneFader;

class SceneFaderTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        for (const char* name : {"A", "B"}) Runtime::RegisterScene(name, [](Scene&) {});
        ASSERT_TRUE(Runtime::LoadSceneNow("A"));
        fader = SceneFader::Instance();
        Step();
    }
    /// Steps until the scene named `name` is active; the frames it took.
    int FramesUntil(const std::string& name, int most = 120) {
        int frames = 0;
        while (Runtime::ActiveScene().Name() != name && frames < most) {
            const float before = fader->Alpha();
            Step();
            ++frames;
            if (Runtime::ActiveScene().Name() != name) {
                EXPECT_GE(fader->Alpha(), before) << "the cover must only darken";
            }
        }
        return frames;
    }
    SceneFader* fader = nullptr;
};

TEST_F(SceneFaderTest, TheOldSceneFadesOutThenTheNewOneFadesIn) {
    ASSERT_TRUE(SceneFader::LoadScene("B"));
    Step();
    EXPECT_EQ(Runtime::ActiveScene().Name(), "A");
    EXPECT_GT(fader->Alpha(), 0.0f);
    const int frames = FramesUntil("B");
    // 0.25 s at 60 frames a second, give or take the frame of the load.
    EXPECT_GE(frames, 13);
    EXPECT_LE(frames, 17);
    EXPECT_FLOAT_EQ(fader->Alpha(), 1.0f);  // the new scene's first frame is still covered
    int in = 0;
    while (fader->Busy() && in < 60) {
        Step();
        ++in;
    }
    EXPECT_GE(in, 14);
    EXPECT_LE(in, 17);
    EXPECT_EQ(fader->Alpha(), 0.0f);
}

TEST_F(SceneFaderTest, ASecondRequestDuringTheFadeOutLoadsOnce) {
    int builds = 0;
    Runtime::RegisterScene("B", [&](Scene&) { ++builds; });
    ASSERT_TRUE(SceneFader::LoadScene("B"));
    Step(5);
    EXPECT_TRUE(SceneFader::LoadScene("A"));  // a second tap on the button: a load is coming
    FramesUntil("B");
    Step(40);
    EXPECT_EQ(Runtime::ActiveScene().Name(), "B");
    EXPECT_EQ(builds, 1);
}

TEST_F(SceneFaderTest, AnUnknownSceneIsRefusedAndLeavesTheScreenUncovered) {
    EXPECT_FALSE(SceneFader::LoadScene("Nowhere"));
    Step(20);
    EXPECT_FALSE(fader->Busy());
    EXPECT_EQ(fader->Alpha(), 0.0f);
}

TEST_F(SceneFaderTest, APausedGameStillChangesScene) {
    GameTime::SetTimeScale(0);
    ASSERT_TRUE(SceneFader::LoadScene("B"));
    EXPECT_LE(FramesUntil("B"), 17);
}

TEST_F(SceneFaderTest, TheCoverIsDrawnOverTheWholeScreen) {
    ASSERT_TRUE(SceneFader::LoadScene("B"));
    Step(8);
    DrawList list;
    DrawContext context{list, glm::mat4(1.0f), {540.0f, 960.0f}};
    fader->CollectDraw(context);
    ASSERT_EQ(list.ui.size(), 1u);
    const auto& cover = std::get<UiRectItem>(list.ui.front());
    EXPECT_EQ(cover.rect.w, 540.0f);
    EXPECT_EQ(cover.rect.h, 960.0f);
    EXPECT_NEAR(cover.topColor.a, fader->Alpha(), 1e-6);
}

TEST_F(SceneFaderTest, LevelLoadsGoThroughTheFader) {
    auto info = RegisterLevels({1, 2});
    PreferenceStore::SetInt("currentLevel", 1);
    ASSERT_TRUE(Runtime::LoadSceneNow("Scene1"));
    Step(2);
    auto& levels = *Testing::PlayedLevel().levels;
    levels.OpenNextLevel();
    Step(3);
    EXPECT_EQ(Runtime::ActiveScene().Name(), "Scene1");
    EXPECT_TRUE(fader->Busy());
    FramesUntil("Scene2");
    EXPECT_EQ(Runtime::ActiveScene().Name(), "Scene2");
}

}  // namespace
