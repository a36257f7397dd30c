#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "GameHarness.h"
#include "LevelFixtures.h"
#include "core/LevelManager.h"
#include "economy/CoinManager.h"
#include "levels/LevelChecker.h"
#include "levels/HudLayout.h"
#include "levels/LevelLoader.h"
#include "levels/SeedBarStep.h"
#include "levels/StageStep.h"
#include "economy/SeedManager.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/Renderer2D.h"
#include "platform/Text.h"

using namespace Engine;
using namespace Orvane::Maplewick;
using namespace Orvane::Maplewick::Levels;
using HudLayout::kStageWidthShare;

namespace {
class HudLayoutTest : public Testing::GameTest {};

// Edges count as inside, so a label exactly as large as its pill passes.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.max.x <= outer.max.x && inner.min.y >= outer.min.y &&
           inner.max.y <= outer.max.y;
}
// The comparisons are strict, so rectangles that only share an edge do not overlap: with a from 0
// to 10 and b from 10 to 20 in x, b.min.x < a.max.x is 10 < 10, which is false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}
}  // namespace

// "LEVEL 120" ran into "123456": every number the store allows (level 9999, 999999 coins)
// stays on its own pill, at a size that can still be read, on the narrowest screen.
TEST_F(HudLayoutTest, TheLargestLevelAndCoinCountFitTheirPills) {
    // Both values must be stored before the scene loads, so that the HUD comes up already showing
    // them.
    PreferenceStore::SetInt("currentLevel", LevelManager::kMaxLevel);
    PreferenceStore::SetInt("coins", CoreFramework::CoinManager::kMaxCoins);
    auto loaded = LevelLoader::FromFile(LevelChecker::DefaultLevelDir() / "Scene1.json", "Scene1.json");
    ASSERT_TRUE(loaded.Ok());
    const LevelDefinition level = *loaded.level;
    auto info = std::make_shared<LevelsInfo>();
    info->levels.push_back({1});
    Runtime::RegisterScene("Scene1", [level, info](Scene& s) { LevelSceneBuilder::BuildLevel(s, level, info); });
    ASSERT_TRUE(Runtime::LoadSceneNow("Scene1"));
    Step(2);

    // A missing object fails the test by name but yields an empty rectangle, so the remaining
    // elements are still looked up instead of a null pointer being followed.
    auto rect = [](const char* name) {
        GameObject* obj = Runtime::Find(name);
        EXPECT_NE(obj, nullptr) << name;
        return obj ? RectTransform::ScreenRectOf(*obj) : Rect{};
    };
    const Rect levelPill = rect("LevelLabelBack"), coinPill = rect("CoinCounterBack");
    const Rect label = rect("LevelLabel"), counter = rect("CoinCounter"), icon = rect("CoinIcon");
    EXPECT_FALSE(Overlap(levelPill, coinPill));
    EXPECT_TRUE(Inside(label, levelPill));
    EXPECT_TRUE(Inside(counter, coinPill));
    EXPECT_FALSE(Overlap(counter, icon));

    // The renderer sets a label too wide for its rectangle smaller; it must stay readable.
    auto renderer = Renderer2D::CreateOffscreen(540, 960);
    for (const char* name : {"LevelLabel", "CoinCounter"}) {
        SCOPED_TRACE(name);
        const Text* text = Runtime::Find(name)->GetComponent<Text>();
        ASSERT_NE(text, nullptr);
        const std::string shown = text->GetText();
        // Wrapping the literal in std::string makes this a comparison of the text; comparing two
        // const char pointers would compare addresses.
        EXPECT_NE(shown.find(name == std::string("LevelLabel") ? "9999" : "999999"), std::string::npos) << shown;
        const glm::ivec2 size = renderer->MeasureText(shown, text->FontSizePixels());
        const Rect r = RectTransform::ScreenRectOf(text->GetGameObject());
        // The tighter of width and height decides the scale, and the cap at 1 below keeps a short
        // text from counting as larger than its set size. A text 160 wide in a rectangle 120 wide,
        // set at 32 pixels, gives 0.75 and so 24 pixels, above the limit of 20.
        const float fit = std::min(r.Width() / static_cast<float>(size.x), r.Height() / static_cast<float>(size.y));
        EXPECT_GE(std::min(fit, 1.0f) * text->FontSizePixels(), 20.0f) << shown << " would be set too small";
    }
}

// With the most cells a shipped level needs, the stage bar runs into nothing else at the top of
// any screen.
TEST_F(HudLayoutTest, TheStageBarKeepsClearOfTheOtherTopElements) {
    std::optional<LevelDefinition> most;
    for (int n = 1; n <= 99; ++n) {
        const std::string file = "Scene" + std::to_string(n) + ".json";
        if (!std::filesystem::exists(LevelChecker::DefaultLevelDir() / file)) continue;
        auto loaded = LevelLoader::FromFile(LevelChecker::DefaultLevelDir() / file, file);
        ASSERT_TRUE(loaded.Ok()) << file;
        if (!most || StageStep::StageCount(*loaded.level) > StageStep::StageCount(*most)) most = *loaded.level;
    }
    ASSERT_TRUE(most);
    const LevelDefinition level = *most;
    auto info = std::make_shared<LevelsInfo>();
    info->levels.push_back({1});
    Runtime::RegisterScene("Scene1", [level, info](Scene& s) { LevelSceneBuilder::BuildLevel(s, level, info); });
    ASSERT_TRUE(Runtime::LoadSceneNow("Scene1"));
    Step(2);
    const Rect bar = RectTransform::ScreenRectOf(*Runtime::Find("StageBar"));
    EXPECT_EQ(Runtime::Find("StageBar")->GetTransform().ChildCount(), StageStep::StageCount(level) + 2);
    EXPECT_LE(bar.Width(), 540 * kStageWidthShare + 0.01f);
    for (const char* other : {"LevelLabelBack", "CoinCounterBack", "PotMarker", "SeedBar", "MiniGameHint",
                              "RestartButton", "ShopOpenButton", "PauseButton", "GearButton"}) {
        // Most of them wait on a screen that is not open yet.
        int seen = 0;
        for (RectTransform* r : Runtime::FindObjectsOfType<RectTransform>(true)) {
            if (r->GetGameObject().Name() != other) continue;
            ++seen;
            EXPECT_FALSE(Overlap(bar, RectTransform::ScreenRectOf(r->GetGameObject()))) << other;
        }
        EXPECT_GT(seen, 0) << other;
    }
}

// The third seed of a set slid the bar up under the pause and gear buttons, where it stayed half
// hidden: it goes down, and its resting and slid places both keep clear of the top row.
TEST_F(HudLayoutTest, TheSeedBarSlidesDownAfterAFullSetAndKeepsClearOfTheTopRow) {
    PreferenceStore::SetInt("FirstSeedUnlock", 1);
    PreferenceStore::SetInt("SecondSeedUnlock", 1);
    auto loaded = LevelLoader::FromFile(LevelChecker::DefaultLevelDir() / "Scene12.json", "Scene12.json");
    ASSERT_TRUE(loaded.Ok());
    const LevelDefinition level = *loaded.level;
    ASSERT_TRUE(level.seed.has_value());
    auto info = std::make_shared<LevelsInfo>();
    info->levels.push_back({12});
    Runtime::RegisterScene("Scene12", [level, info](Scene& s) { LevelSceneBuilder::BuildLevel(s, level, info); });
    ASSERT_TRUE(Runtime::LoadSceneNow("Scene12"));
    Step(2);
    auto* seeds = Testing::PlayedLevel().seeds.Get();
    ASSERT_NE(seeds, nullptr);
    GameObject* bar = Runtime::Find("SeedBar");
    ASSERT_NE(bar, nullptr);
    auto clearOfTopRow = [](const Rect& r) {
        for (const char* other : {"PauseButton", "GearButton", "RestartButton", "StageBar", "LevelLabelBack"})
            for (RectTransform* t : Runtime::FindObjectsOfType<RectTransform>(true)) {
                if (t->GetGameObject().Name() != other) continue;
                EXPECT_FALSE(Overlap(r, RectTransform::ScreenRectOf(t->GetGameObject()))) << other;
            }
    };
    const Rect before = RectTransform::ScreenRectOf(*bar);
    clearOfTopRow(before);
    seeds->isThirdUnlocked = true;
    seeds->MoveSeedToUI(seeds->_thirdSeed);
    StepSeconds(4);
    const Rect after = RectTransform::ScreenRectOf(*bar);
    // Canvas and screen rectangles run up: a bar that went down has a lower top.
    EXPECT_LT(after.max.y, before.max.y - 100);
    EXPECT_NEAR(after.Width(), before.Width(), 0.5f);  // the punch is over
    clearOfTopRow(after);
    EXPECT_EQ(seeds->_thirdSeed->SpritePath(), SeedBarStep::kActiveSprite);
}

// With three or more intro cards the first was cut off and the top one lay under the pause and
// gear buttons: a level with all seven shows them one at a time, each whole on the screen and
// clear of the top row, until every one is closed.
TEST_F(HudLayoutTest, IntroCardsComeOneAtATimeWholeAndClearOfTheTopRow) {
    nlohmann::json doc = LevelFixtures::MinimalLevel();
    doc["introImages"] = nlohmann::json::array();
    for (const char* kind : {"Seed", "Poison", "Worms", "SecondRoot", "Rocks", "PlantTrap", "WaterMarker"})
        doc["introImages"].push_back({{"kind", kind}});
    auto loaded = LevelLoader::FromJson(doc, "Seven.json");
    ASSERT_TRUE(loaded.Ok());
    const LevelDefinition level = *loaded.level;
    auto info = std::make_shared<LevelsInfo>();
    info->levels.push_back({1});
    Runtime::RegisterScene("Scene1", [level, info](Scene& s) { LevelSceneBuilder::BuildLevel(s, level, info); });
    ASSERT_TRUE(Runtime::LoadSceneNow("Scene1"));
    StepSeconds(0.5);
    const Rect screen{{0, 0},
                      {static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height())}};
    const Rect pause = RectTransform::ScreenRectOf(*Runtime::Find("PauseButton"));
    const Rect gear = RectTransform::ScreenRectOf(*Runtime::Find("GearButton"));
    int closed = 0;
    for (int tap = 0; tap < 8; ++tap) {
        std::vector<GameObject*> shown;
        for (RectTransform* r : Runtime::FindObjectsOfType<RectTransform>())
            if (r->GetGameObject().Name() == "IntroCard") shown.push_back(&r->GetGameObject());
        if (shown.empty()) break;
        ASSERT_EQ(shown.size(), 1u) << "after " << closed << " taps";
        const Rect card = RectTransform::ScreenRectOf(*shown[0]);
        EXPECT_TRUE(Inside(card, screen));
        EXPECT_FALSE(Overlap(card, pause) || Overlap(card, gear));
        TapNow(screen.Center());
        Step(3);
        ++closed;
    }
    EXPECT_EQ(closed, 7);
}

// The feedback words ran across the seed chips and over each other: each kind keeps clear of
// every element at the top (the seed bar also where a full set slides it) and of the other
// kinds.
TEST_F(HudLayoutTest, FeedbackWordsKeepClearOfTheHudAndOfEachOther) {
    auto loaded = LevelLoader::FromFile(LevelChecker::DefaultLevelDir() / "Scene12.json", "Scene12.json");
    ASSERT_TRUE(loaded.Ok());
    const LevelDefinition level = *loaded.level;
    auto info = std::make_shared<LevelsInfo>();
    info->levels.push_back({12});
    Runtime::RegisterScene("Scene12", [level, info](Scene& s) { LevelSceneBuilder::BuildLevel(s, level, info); });
    ASSERT_TRUE(Runtime::LoadSceneNow("Scene12"));
    Step(2);
    std::vector<std::pair<std::string, Rect>> hud;
    for (RectTransform* r : Runtime::FindObjectsOfType<RectTransform>(true)) {
        const std::string& name = r->GetGameObject().Name();
        for (const char* top : {"LevelLabelBack", "CoinCounterBack", "PotMarker", "StageBar", "PauseButton",
                                "GearButton", "RestartButton", "ShopOpenButton", "MiniGameHint", "SeedBar"})
            if (name == top) hud.emplace_back(name, RectTransform::ScreenRectOf(r->GetGameObject()));
    }
    ASSERT_GE(hud.size(), 10u);
    // Where a full set leaves the bar: 120 canvas units lower.
    Rect slid = RectTransform::ScreenRectOf(*Runtime::Find("SeedBar"));
    const float k = slid.Height() / 50.0f;
    slid.min.y -= 120 * k;
    slid.max.y -= 120 * k;
    hud.emplace_back("SeedBar slid", slid);
    const char* words[] = {"FeedbackGood", "FeedbackVeryGood", "FeedbackFail", "FeedbackWin"};
    for (const char* word : words) {
        GameObject* obj = Runtime::Find(word);
        ASSERT_NE(obj, nullptr) << word;
        const Rect r = RectTransform::ScreenRectOf(*obj);
        for (const auto& [name, other] : hud) EXPECT_FALSE(Overlap(r, other)) << word << " over " << name;
        for (const char* next : words) {
            const std::string a = word, b = next;
            if (a == b) continue;
            EXPECT_FALSE(Overlap(r, RectTransform::ScreenRectOf(*Runtime::Find(next)))) << word << " over " << next;
        }
    }
}
