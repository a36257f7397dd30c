/*
 * Checks the analytics events sent when a level starts, completes or fails, and the level number
 * shown on labels. A recording backend replaces the real one for each test, so events can be
 * compared in the order they were sent. Time moves only through the test's steps, which makes the
 * reported durations predictable. The last two tests load whole scenes and check the start state's
 * event and the label text.
 */
#include "game/EventManager.h"

#include <gtest/gtest.h>

#include "GameHarness.h"
#include "core/LevelManager.h"
#include "game/LevelText.h"
#include "platform/Analytics.h"
#include "platform/Text.h"

using namespace Engine;
using namespace Orvane::Maplewick;
using namespace Orvane::Maplewick::GameManagement;

namespace {
class EventManagerTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        rec = std::make_shared<RecordingAnalytics>();
        Analytics::SetBackend(rec);
    }
    // The backend is static state, so it is cleared here to keep one test's recorder out of the
    // next.
    void TearDown() override {
        Analytics::SetBackend(nullptr);
        GameTest::TearDown();
    }
    std::shared_ptr<RecordingAnalytics> rec;
};
using E = AnalyticsEvent;
}  // namespace

TEST_F(EventManagerTest, StartAndCompleteSendProgressionAndTimingInOrder) {
    Step(191, 0.5f);  // game time 95.5 s
    ASSERT_DOUBLE_EQ(Now(), 95.5);
    EventManager::Instance()->SendLevelStartEvent(7);
    StepSeconds(34.5, 0.5f);
    ASSERT_DOUBLE_EQ(Now(), 130.0);
    EventManager::Instance()->SendLevelCompleteEvent(7);
    EXPECT_EQ(rec->events,
              (std::vector<E>{
                  E::Progression(ProgressionStatus::Start, "Level 7", 0), E::Design("Levels:Reached:7", 95.5f),
                  E::Progression(ProgressionStatus::Complete, "Level 7", 0), E::Design("Levels:Duration:7", 34.5f)}));
    EXPECT_FLOAT_EQ(EventManager::Instance()->LevelDuration, 34.5f);
}

TEST_F(EventManagerTest, AFailureSendsOnlyTheFailEventAndARestartRestartsTheClock) {
    Step(10, 0.5f);
    EventManager::Instance()->SendLevelStartEvent(3);
    // The clock reads 5.0 s at the first start and 7.0 s at the failure. The restart at 7.0 s
    // resets the start time, so completing at 8.0 s reports 1.0 s; counting from the first start
    // would give 3.0 s.
    Step(4, 0.5f);
    EventManager::Instance()->SendLevelFailEvent(3);
    ASSERT_EQ(rec->events.size(), 3u);
    EXPECT_EQ(rec->events[2], E::Progression(ProgressionStatus::Fail, "Level 3", 0));
    EXPECT_FLOAT_EQ(EventManager::Instance()->GameplayTime, 5.0f);  // unchanged by the failure
    EventManager::Instance()->SendLevelStartEvent(3);               // the restart
    Step(2, 0.5f);
    EventManager::Instance()->SendLevelCompleteEvent(3);
    EXPECT_EQ(rec->events.back(), E::Design("Levels:Duration:3", 1.0f));
}

TEST_F(EventManagerTest, TheStartStateSendsTheLevelStartEvent) {
    RegisterLevels({3, 5});
    // Stored level 2 is the second entry of {3, 5}, hence Scene5, while the events carry the level
    // number 2 and not the scene number.
    PreferenceStore::SetInt("currentLevel", 2);
    Runtime::LoadSceneNow("Scene5");
    Step();
    ASSERT_GE(rec->events.size(), 2u);
    EXPECT_EQ(rec->events[0], E::Progression(ProgressionStatus::Start, "Level 2", 0));
    EXPECT_EQ(rec->events[1].name, "Levels:Reached:2");
    EXPECT_EQ(GameTime::TargetFrameRate(), -1);
}

TEST_F(EventManagerTest, LevelLabelShowsTheLevelReadAtSceneCreationEvenAfterAWin) {
    RegisterLevels({1});
    GameObject* top = nullptr;
    GameObject* win = nullptr;
    Runtime::RegisterScene("Labelled", [&](Scene& s) {
        Testing::PlayedLevel().levels.Set(s.CreateObject("LevelManager")->AddComponent<LevelManager>());
        top = s.CreateObject("TopLabel");
        top->AddComponent<Text>();
        top->AddComponent<LevelText>(Testing::PlayedLevel());
        win = s.CreateObject("WinLabel");
        win->AddComponent<Text>();
        win->AddComponent<LevelText>(Testing::PlayedLevel());
        win->SetActive(false);  // on the win screen, shown later
    });
    PreferenceStore::SetInt("currentLevel", 4);
    Runtime::LoadSceneNow("Labelled");
    Step();
    EXPECT_EQ(top->GetComponent<Text>()->GetText(), "LEVEL 4");
    // The win stores 5 while the second label is still inactive. Had that label read the store
    // when it was first shown, it would say LEVEL 5.
    Testing::PlayedLevel().levels->OnLevelSuccess();
    ASSERT_EQ(PreferenceStore::GetInt("currentLevel", 0), 5);
    win->SetActive(true);
    Step();
    EXPECT_EQ(win->GetComponent<Text>()->GetText(), "LEVEL 4");
}
