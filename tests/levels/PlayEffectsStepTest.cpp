// The small effects of play in a real level: the vein along each root's dig points and the
// tap hint's pop.
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "LevelFixtures.h"
#include "levels/LevelLoader.h"
#include "levels/LevelSceneBuilder.h"
#include "platform/GameObject.h"
#include "platform/LineRenderer.h"
#include "platform/Runtime.h"
#include "roots/RootCreator.h"
#include "terrain/DiggingController.h"
#include "ui/MiniGameTutorial.h"

using namespace Engine;
using namespace Orvane::Maplewick;

namespace {
class PlayEffectsStepTest : public Testing::GameTest {
protected:
    // A failed ASSERT here returns from Load only, not from the calling test, so the tests check
    // the objects they look up before using them.
    void Load() {
        auto loaded = Levels::LevelLoader::FromJson(LevelFixtures::MinimalLevel(), "Min.json");
        ASSERT_TRUE(loaded.Ok());
        const Levels::LevelDefinition level = *loaded.level;
        auto info = std::make_shared<LevelsInfo>();
        info->levels.push_back({1});
        // The builder captures the level and the shared info by value because it stays registered
        // after Load's locals are gone.
        Runtime::RegisterScene("Scene1",
                               [level, info](Scene& s) { Levels::LevelSceneBuilder::BuildLevel(s, level, info); });
        ASSERT_TRUE(Runtime::LoadSceneNow("Scene1"));
        Step(2);
    }
};
}  // namespace

TEST_F(PlayEffectsStepTest, EachRootDrawsItsVeinThroughItsKeptDigPoints) {
    Load();
    auto* root = Runtime::FindObjectOfType<RootCreator>();
    ASSERT_NE(root, nullptr);
    auto* line = root->GetGameObject().GetComponent<LineRenderer>();
    ASSERT_NE(line, nullptr);
    // The points go in through the controller without any touch input, each 0.5 below the last.
    for (float y : {-1.0f, -1.5f, -2.0f}) root->GetDiggingController()->AddDigPoint({0.2f, y});
    Step(3);
    const auto& kept = root->GetDiggingController()->simplifiedClipPoints;
    // Three points were added, so four or more kept means that the vein also includes at least one
    // point from elsewhere.
    ASSERT_GE(kept.size(), 4u);
    // One line position per kept point, in the same order, lets the loop compare them by index.
    ASSERT_EQ(line->PositionCount(), static_cast<int>(kept.size()));
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_FLOAT_EQ(line->GetPosition(static_cast<int>(i)).y, kept[i].y);
        // A kept point at z 0, for example, must be drawn at z -0.2.
        EXPECT_FLOAT_EQ(line->GetPosition(static_cast<int>(i)).z, kept[i].z - 0.2f);  // just in front
    }
}

TEST_F(PlayEffectsStepTest, TheTapHintPopsInWhenTheFruitCanBeTapped) {
    Load();
    auto* hint = Testing::PlayedLevel().miniGameTutorial.Get();
    ASSERT_NE(hint, nullptr);
    GameObject* pill = hint->Hint();
    ASSERT_NE(pill, nullptr);
    // The hint starts at scale zero, so it has no size until it is opened.
    EXPECT_EQ(pill->GetTransform().LocalScale().x, 0.0f);
    hint->OpenMiniGameTutorial();
    StepSeconds(0.1);
    // Sampled 0.1 s after opening, the scale must lie strictly between 0 and 1; a hint that
    // appeared at full size at once would fail here.
    const float midway = pill->GetTransform().LocalScale().x;
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 1.0f);
    StepSeconds(0.3);
    // By 0.1 + 0.3 = 0.4 s the pop must have ended at full size, so a slower animation needs a
    // longer wait here.
    EXPECT_FLOAT_EQ(pill->GetTransform().LocalScale().x, 1.0f);
}
