#include "core/Texts.h"
#include "levels/HintGuide.h"

#include <gtest/gtest.h>

#include <cmath>

#include "GameHarness.h"
#include "LevelFixtures.h"
#include "ShippedLevels.h"
#include "core/LevelRecord.h"
#include "core/UIManager.h"
#include "game/LevelLoseState.h"
#include "levels/AutoPlayer.h"
#include "levels/HintLine.h"
#include "levels/HintPlanner.h"
#include "levels/HudLayout.h"
#include "levels/RoutePlanner.h"
#include "platform/Analytics.h"
#include "platform/Button.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "ui/LevelMap.h"

using namespace Engine;
using namespace Orvane::Maplewick;
using namespace Orvane::Maplewick::Levels;
using GameManagement::GameManager;

namespace {

class HintGuideTest : public Testing::GameTest {
protected:
    static constexpr float kFrame = 1.0f / 30.0f;
    static constexpr int kPoisonLevel = 4;  // the first shipped level with poison

    void SetUp() override {
        GameTest::SetUp();
        shipped = Testing::ShippedLevels::Load(true);
        ASSERT_TRUE(shipped.problem.empty()) << shipped.problem;
        shipped.RegisterScenes();
        analytics = std::make_shared<RecordingAnalytics>();
        Analytics::SetBackend(analytics);
    }
    void TearDown() override {
        Analytics::SetBackend(nullptr);
        GameTest::TearDown();
    }

    std::string SceneOf(int level) const { return Testing::ShippedLevels::SceneName(shipped.nums[level - 1]); }
    const LevelDefinition& DefinitionOf(int level) const { return shipped.levels.at(shipped.nums[level - 1]); }

    /// Plays `level` (1-based) as the level the run stands at.
    void Open(int level) {
        PreferenceStore::SetInt("currentLevel", level);
        ASSERT_TRUE(Runtime::LoadSceneNow(SceneOf(level)));
        Step(2, kFrame);
    }
    static HintGuide* Guide() { return Runtime::FindObjectOfType<HintGuide>(); }
    static Button* TryAgain() { return Guide()->TryAgainButton(); }
    static Button* ShowWay() { return Guide()->HintButton(); }

    /// Ends the attempt as poison does, then waits for the fail card and for its offer of the way
    /// to settle (the planner's worker reports back within a frame or two).
    void Lose() {
        GameManager::SetState(std::make_unique<LevelLoseState>(Testing::PlayedLevel(), 2.4f, 2, "poison"));
        auto& ui = *Testing::PlayedLevel().ui;
        for (int i = 0; i < 120 && ui.CurrentScreen() != ScreenCode::LevelEndFail; ++i) Step(1, kFrame);
        ASSERT_EQ(ui.CurrentScreen(), ScreenCode::LevelEndFail);
        for (int i = 0; i < 200 && Guide()->CurrentOffer() == HintGuide::Offer::Finding; ++i) {
            HintPlanner::WaitForWorker();
            Step(1, kFrame);
        }
    }
    /// Clicks a fail-screen button and waits until the level has been built again.
    void ClickAndReload(Button* button) {
        ASSERT_TRUE(button->IsInteractable());
        const std::weak_ptr<const char> old = Guide()->LifeToken();
        button->Click();
        for (int i = 0; i < 60 && !old.expired(); ++i) Step(1, kFrame);
        ASSERT_TRUE(old.expired()) << "the level was not loaded again";
        Step(2, kFrame);
    }
    static bool Offered() {
        return ShowWay()->GetGameObject().ActiveInHierarchy() && ShowWay()->IsInteractable() &&
               Guide()->CurrentOffer() == HintGuide::Offer::Ready;
    }
    // The two buttons' rectangles on the fail screen, left and right edges.
    static std::pair<float, float> Span(Button* button) {
        const auto* rect = button->GetGameObject().GetComponent<RectTransform>();
        const float x = rect->AnchoredPosition().x;
        return {x - rect->sizeDelta.x * 0.5f, x + rect->sizeDelta.x * 0.5f};
    }
    float DesignValue(const std::string& name) const {
        float value = -1;
        for (const auto& e : analytics->events)
            if (e.kind == AnalyticsEvent::Kind::Design && e.name == name) value = e.value;
        return value;
    }

    Testing::ShippedLevels shipped;
    std::shared_ptr<RecordingAnalytics> analytics;
};

}  // namespace

// One failed attempt leaves the fail card as it was; from the second on, "Show me the way"
// stands beside "Try again", and trying again without it draws nothing.
TEST_F(HintGuideTest, TheFailCardOffersTheWayFromTheSecondFailedAttemptOn) {
    Open(kPoisonLevel);
    Lose();
    EXPECT_EQ(Guide()->CurrentOffer(), HintGuide::Offer::None);
    EXPECT_FALSE(ShowWay()->GetGameObject().ActiveSelf());
    const auto alone = Span(TryAgain());
    EXPECT_FLOAT_EQ(alone.first, -alone.second);  // centred
    EXPECT_EQ(HintPlanner::PlansStarted(), 0);    // nothing is planned before it is asked for

    ClickAndReload(TryAgain());
    Lose();
    ASSERT_TRUE(Offered());
    EXPECT_EQ(ShowWay()->GetGameObject().GetComponentInChildren<Text>(true)->GetText(),
              CoreFramework::Texts::Get(HudLayout::kShowWayButton.caption));
    const auto tryAgain = Span(TryAgain());
    const auto showWay = Span(ShowWay());
    EXPECT_LE(tryAgain.second, showWay.first);  // side by side, not over each other
    EXPECT_GE(tryAgain.first, -270.0f);         // both inside the 540-wide screen
    EXPECT_LE(showWay.second, 270.0f);

    ClickAndReload(TryAgain());
    EXPECT_FALSE(Guide()->GetLine()->IsShown());
    Lose();
    EXPECT_TRUE(Offered());
    EXPECT_EQ(HintPlanner::PlansStarted(), 1);  // planned once for the level, however often asked
}

// Taking the hint counts it, restarts the level and draws exactly the planner's route for the
// root it steers, with a ring at each pool it drinks and at the finish; a second tap while the
// level reloads counts nothing more, and the first press on the soil starts the second fade.
TEST_F(HintGuideTest, TakingTheHintRestartsTheLevelWithThePlannersRouteDrawn) {
    Open(kPoisonLevel);
    Lose();
    ClickAndReload(TryAgain());
    Lose();
    ASSERT_TRUE(Offered());
    ASSERT_TRUE(Guide()->TakeHint());
    EXPECT_FALSE(Guide()->TakeHint());
    Step(2, kFrame);
    ASSERT_NE(Guide(), nullptr);
    HintLine* line = Guide()->GetLine();
    ASSERT_TRUE(line->IsShown());

    const LevelDefinition& level = DefinitionOf(kPoisonLevel);
    const RoutePlan plan = RoutePlanner::PlanBest(level);
    ASSERT_TRUE(plan.found);
    EXPECT_EQ(line->Route(), plan.waypoints);
    ASSERT_FALSE(line->Stops().empty());
    EXPECT_EQ(line->Stops().back(), plan.waypoints.back());
    size_t pools = 0;
    for (size_t i = 1; i < plan.waypointPools.size(); ++i) pools += plan.waypointPools[i] >= 0 ? 1 : 0;
    EXPECT_EQ(line->Stops().size(), pools);  // the needed pools and the finishing water

    EXPECT_EQ(LevelRecord::Hints(kPoisonLevel), 1);
    EXPECT_EQ(DesignValue("Levels:Hint:" + std::to_string(kPoisonLevel)), 1.0f);

    EXPECT_FALSE(line->Pressed());
    TapNow({270, 700});
    Step(3, kFrame);
    EXPECT_TRUE(line->Pressed());
}

// A stuck player plays the level through the pointer: two losses in the poison, the hint taken
// from the fail card, then the way followed to a win. The win stores the hint with the level's
// record, reports it, and the level map marks the level as won with help.
TEST_F(HintGuideTest, ALevelWonAfterTheHintStoresTheCountAndTheMapMarksIt) {
    AutoPlayer::Settings settings;
    settings.takeHints = true;
    auto player =
        std::make_shared<AutoPlayer>(AutoPlayer::FromLevelFolder(LevelChecker::DefaultLevelDir(), 2), settings);
    Runtime::SetInputSource(player);
    Open(kPoisonLevel);
    bool followedTheLine = false;
    const double end = RealNow() + 90;
    while (RealNow() < end && player->LevelsWon() == 0) {
        Runtime::Step(kFrame);
        if (HintGuide* guide = Guide(); guide && guide->GetLine()->IsShown() && player->Attempt() == 2)
            followedTheLine = player->CurrentPlan().waypoints == guide->GetLine()->Route();
    }
    ASSERT_EQ(player->LevelsWon(), 1) << player->Problem();
    EXPECT_EQ(player->LevelsLost(), 2);
    EXPECT_EQ(player->HintsTaken(), 1);
    EXPECT_TRUE(followedTheLine) << "the autoplay's route and the drawn line differ";

    EXPECT_EQ(LevelRecord::Hints(kPoisonLevel), 1);
    EXPECT_EQ(LevelRecord::WinOf(kPoisonLevel), LevelRecord::Win::WithHint);
    EXPECT_EQ(LevelRecord::Failures(kPoisonLevel), 0);
    EXPECT_EQ(DesignValue("Levels:WonWithHint:" + std::to_string(kPoisonLevel)), 1.0f);

    auto* map = Runtime::FindObjectOfType<UI::LevelMap>(true);
    ASSERT_NE(map, nullptr);
    map->Refresh();
    int checked = 0;
    for (const auto& stop : map->Stops()) {
        if (stop.level == kPoisonLevel) {
            EXPECT_TRUE(stop.hintMark->ActiveSelf());
            EXPECT_FALSE(stop.wonMark->ActiveSelf());
            ++checked;
        } else if (stop.level == kPoisonLevel - 1) {  // won before, without a hint
            EXPECT_FALSE(stop.hintMark->ActiveSelf());
            EXPECT_TRUE(stop.wonMark->ActiveSelf());
            ++checked;
        }
    }
    EXPECT_EQ(checked, 2);
}

// A level the planner finds no way through (a shared level the checker would refuse) offers no
// hint; the card says why in the planner's words.
TEST_F(HintGuideTest, ALevelWithoutARouteOffersNoHintAndSaysWhy) {
    auto json = LevelFixtures::MinimalLevel();
    json["pools"] = nlohmann::json::parse(R"([
        { "kind": "Water", "ellipse": { "center": [0, -4], "radii": [1, 0.5] } },
        { "kind": "Water", "ellipse": { "center": [2, -6], "radii": [1, 0.5] } },
        { "kind": "Poison", "outline": [[-4.5, -7], [4.5, -7], [4.5, -6.8], [-4.5, -6.8]] },
        { "kind": "FinishWater", "ellipse": { "center": [0, -9], "radii": [1.5, 0.8] } }])");
    auto loaded = LevelLoader::FromJson(json, "walled.json");
    ASSERT_TRUE(loaded.Ok());
    const LevelDefinition walled = *loaded.level;
    auto info = std::make_shared<LevelsInfo>();
    info->levels.push_back({90});
    Runtime::RegisterScene("Scene90", [&walled, info](Scene& s) { LevelSceneBuilder::BuildLevel(s, walled, info); });
    PreferenceStore::SetInt("currentLevel", 1);
    ASSERT_TRUE(Runtime::LoadSceneNow("Scene90"));
    Step(2, kFrame);
    Lose();
    ClickAndReload(TryAgain());
    Lose();
    EXPECT_EQ(Guide()->CurrentOffer(), HintGuide::Offer::NoRoute);
    EXPECT_FALSE(ShowWay()->GetGameObject().ActiveSelf());
    ASSERT_TRUE(Guide()->NoHintText()->GetGameObject().ActiveInHierarchy());
    const std::string why = RoutePlanner::PlanBest(walled).failure;
    ASSERT_FALSE(why.empty());
    EXPECT_EQ(Guide()->NoHintText()->GetText(), HintGuide::NoRouteText(why));
    EXPECT_FALSE(Guide()->TakeHint());
    const auto alone = Span(TryAgain());
    EXPECT_FLOAT_EQ(alone.first, -alone.second);
}

// Every shipped level: no hint on the first attempt's fail card; after two forced losses the
// card offers it, and taking it draws the planner's route for that level.
TEST_F(HintGuideTest, EveryShippedLevelOffersThePlannersWayAfterTwoLossesAndNeverAtTheFirst) {
    ASSERT_EQ(shipped.nums.size(), 48u);
    for (int level = 1; level <= static_cast<int>(shipped.nums.size()); ++level) {
        SCOPED_TRACE(SceneOf(level));
        Open(level);
        EXPECT_FALSE(Guide()->GetLine()->IsShown());
        Lose();
        EXPECT_EQ(Guide()->CurrentOffer(), HintGuide::Offer::None);
        EXPECT_FALSE(ShowWay()->GetGameObject().ActiveSelf());
        ClickAndReload(TryAgain());
        EXPECT_FALSE(Guide()->GetLine()->IsShown());
        Lose();
        ASSERT_TRUE(Offered());
        ClickAndReload(ShowWay());
        ASSERT_TRUE(Guide()->GetLine()->IsShown());
        const RoutePlan plan = RoutePlanner::PlanBest(DefinitionOf(level));
        EXPECT_EQ(Guide()->GetLine()->Route(), plan.waypoints);
        EXPECT_GT(Guide()->GetLine()->Marks().size(), 10u);
        EXPECT_EQ(LevelRecord::Hints(level), 1);
    }
}
