#include "ui/OneTimeLabel.h"

#include <gtest/gtest.h>

#include "GameHarness.h"
#include "ScreenTour.h"
#include "levels/StageStep.h"
#include "platform/PreferenceStore.h"

namespace {

class OneTimeLabelTest : public Testing::GameTest {
protected:
    void Dig() {
        ASSERT_TRUE(Engine::Runtime::LoadSceneNow("Scene2"));
        StepSeconds(1.0);  // a level after the first starts by itself
    }
    bool Shown() {
        Engine::GameObject* label = Testing::ScreenTour::Named("StageExplain");
        return label && label->ActiveInHierarchy();
    }
};

// The stage bar's explanation comes the first time a level is dug, goes after a few seconds,
// and is remembered: the next level does not show it again.
TEST_F(OneTimeLabelTest, TheStageBarExplainsItselfOnceAndIsRememberedAsSeen) {
    ASSERT_TRUE(Maplewick::App::RegisterGameScenes(MAPLEWICK_CONTENT_DIR));
    Engine::PreferenceStore::SetInt("currentLevel", 2);
    Dig();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Engine::PreferenceStore::GetInt(Orvane::Maplewick::Levels::StageStep::kStageLabelSeenKey, 0), 1);
    StepSeconds(6.0);
    EXPECT_FALSE(Shown());
    Dig();
    EXPECT_FALSE(Shown());
}

}  // namespace
