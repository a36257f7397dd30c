// The guides: the level tutorial, the introduction cards and the floating feedback words.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameHarness.h"
#include "economy/ItemUnlock.h"
#include "economy/UnlockManager.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "roots/WaterArea.h"
#include "roots/WaterAreaManager.h"
#include "ui/FeedBackManager.h"
#include "ui/FeedBackText.h"
#include "ui/MiniGameTutorial.h"
#include "ui/Tutorial.h"
#include "ui/TutorialHandAnimation.h"

using namespace Engine;
using Orvane::Maplewick::Enums::UnlockImageType;
using Orvane::Maplewick::UI::Tutorial;

namespace {

class TutorialTest : public Testing::GameTest {
protected:
    // A tutorial with its background and hands, over a level with `pools` registered pools.
    Tutorial* Make(int pools) {
        auto* manager =
            Runtime::CreateObject("WaterAreaManager")->AddComponent<WaterAreaManager>(Testing::PlayedLevel());
        Testing::PlayedLevel().pools.Set(manager);
        for (int i = 0; i < pools; ++i) manager->waterAreas.push_back(nullptr);
        background = Runtime::CreateObject("Dim");
        first = Runtime::CreateObject("FirstHand");
        finish = Runtime::CreateObject("FinishHand");
        first->SetActive(false);
        finish->SetActive(false);
        GameObject* hand = Runtime::CreateObject("Tutorial");
        hand->AddComponent<Orvane::Maplewick::UI::TutorialHandAnimation>();
        auto* t = hand->AddComponent<Tutorial>(Testing::PlayedLevel());
        Testing::PlayedLevel().tutorial.Set(t);
        t->Configure({background, first, finish, nullptr});
        Step();
        return t;
    }
    GameObject* background = nullptr;
    GameObject* first = nullptr;
    GameObject* finish = nullptr;
};

TEST_F(TutorialTest, AHoldFromTheStartWaitsForTheAnimationThenDismissesTheIntroAtOnce) {
    Tutorial* t = Make(2);
    EXPECT_TRUE(Testing::PlayedLevel().flags.isTutorial);
    input->Press(Now(), {270, 480});
    StepSeconds(1.5);
    EXPECT_TRUE(background->ActiveSelf());
    EXPECT_FALSE(t->IntroDismissed());
    StepSeconds(0.6);  // the animation starts at 2 s; the same hold dismisses the intro
    EXPECT_FALSE(background->ActiveSelf());
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_TRUE(t->IntroDismissed());
    EXPECT_FALSE(t->Animator()->Enabled());
    // The root tip's calls move the hands on.
    t->HideWaterHands(false, true);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_TRUE(finish->ActiveSelf());
}

TEST_F(TutorialTest, ALevelWithExactlyOnePoolNeverShowsTheFirstWaterHand) {
    Make(1);
    input->Press(Now(), {270, 480});
    // At 2.5 s the animation has started and the hold has removed the background. The hand is
    // therefore missing because of the pool count and not because the intro is still waiting.
    StepSeconds(2.5);
    EXPECT_FALSE(background->ActiveSelf());
    EXPECT_FALSE(first->ActiveSelf());
}

TEST_F(TutorialTest, ASecondReleaseBeforeTheAnimationSkipsItForGood) {
    Tutorial* t = Make(2);
    // Both taps fall within roughly the first 0.3 s, far ahead of the 2 s at which the animation
    // would start.
    TapNow({270, 480});  // the first release
    StepSeconds(0.3);
    TapNow({270, 480});  // skips the animation
    StepSeconds(0.3);
    EXPECT_FALSE(t->isTutorial);
    // With the 0.6 s already spent this passes the 2 s mark, so a start that was only postponed,
    // not cancelled, would show up as an enabled animator.
    StepSeconds(2);
    ASSERT_NE(t->Animator(), nullptr);
    EXPECT_FALSE(t->Animator()->Enabled());
}

// On the first level an intro card opens over the tutorial: the press that closes it, held as
// long as a reading player may, neither dismisses the hand nor counts as the first release.
TEST_F(TutorialTest, ThePressThatClosesAnIntroCardIsNotTheFirstDrag) {
    Tutorial* t = Make(2);
    GameObject* card = Runtime::CreateObject("Card");
    auto* image = card->AddComponent<Image>();
    card->SetActive(false);
    Testing::PlayedLevel().unlocks.Set(
        Runtime::CreateObject("UnlockManager")->AddComponent<Orvane::Maplewick::UnlockManager>());
    auto* unlock = Runtime::CreateObject("ItemUnlock")
                       ->AddComponent<ItemUnlock>(Testing::PlayedLevel(), UnlockImageType::WaterMarker, image);
    t->WaitForCards({unlock});
    StepSeconds(2.5);  // the card is up and the hand's animation has started
    ASSERT_TRUE(unlock->IsShowing());
    input->Press(Now(), {270, 480});
    StepSeconds(0.5);
    EXPECT_FALSE(unlock->IsShowing());
    EXPECT_TRUE(background->ActiveSelf());
    input->Release(Now(), {270, 480});
    Step(2);
    EXPECT_FALSE(t->isFirstTap);
    EXPECT_FALSE(t->IntroDismissed());
    // The player's own drag then dismisses the intro as usual.
    input->Press(Now(), {270, 480});
    Step(2);
    EXPECT_TRUE(t->IntroDismissed());
    EXPECT_FALSE(background->ActiveSelf());
}

TEST_F(TutorialTest, LeavingTheLevelLowersTheTutorialFlag) {
    Tutorial* t = Make(2);
    ASSERT_TRUE(Testing::PlayedLevel().flags.isTutorial);
    Runtime::Destroy(&t->GetGameObject());
    Step();
    EXPECT_FALSE(Testing::PlayedLevel().flags.isTutorial);
}

TEST_F(TutorialTest, TheMiniGameHintGoesOnAWinEvenIfItWasNeverOpened) {
    auto* hint = Runtime::CreateObject("Hint");  // the content leaves it showing
    auto* m = Runtime::CreateObject("MiniGameTutorial")->AddComponent<Orvane::Maplewick::UI::MiniGameTutorial>(hint);
    m->CloseMiniGameTutorial();
    EXPECT_FALSE(hint->ActiveSelf());
    m->OpenMiniGameTutorial();
    EXPECT_TRUE(hint->ActiveSelf());
}

class ItemUnlockTest : public Testing::GameTest {
protected:
    ItemUnlock* Make(UnlockImageType type, ItemUnlock* after = nullptr) {
        auto& level = Testing::PlayedLevel();
        if (!level.unlocks)
            level.unlocks.Set(Runtime::CreateObject("UnlockManager")->AddComponent<Orvane::Maplewick::UnlockManager>());
        GameObject* card = Runtime::CreateObject("Card");
        auto* image = card->AddComponent<Image>();
        card->SetActive(false);
        return Runtime::CreateObject("ItemUnlock")
            ->AddComponent<ItemUnlock>(Testing::PlayedLevel(), type, image, after);
    }
    static bool Shown(ItemUnlock* u) { return u->CardImage()->GetGameObject().ActiveSelf(); }
};

TEST_F(ItemUnlockTest, ShownAfterAQuarterSecondDismissedByATapAndNeverShownAgain) {
    ItemUnlock* u = Make(UnlockImageType::Poison);
    TapNow({100, 100});  // before the card shows: nothing happens
    // The quarter second falls between the two checks: hidden at 0.2 s, shown at 0.3 s.
    StepSeconds(0.2);
    EXPECT_FALSE(Shown(u));
    StepSeconds(0.1);
    EXPECT_TRUE(Shown(u));
    // Showing the card stores nothing. The key becomes 1 when the tap dismisses it.
    EXPECT_EQ(PreferenceStore::GetInt("FirstPoison", 0), 0);
    TapNow({100, 100});
    Step(2);
    EXPECT_FALSE(Shown(u));
    EXPECT_EQ(PreferenceStore::GetInt("FirstPoison", 0), 1);

    // The level again: the card stays hidden.
    ItemUnlock* again = Make(UnlockImageType::Poison);
    // One second is four times the usual delay, so the card stays hidden because of the stored key
    // and not for lack of time.
    StepSeconds(1);
    EXPECT_FALSE(Shown(again));
    EXPECT_FALSE(again->IsShowing());
}

TEST_F(ItemUnlockTest, TwoCardsAreBothShownAndBothDismissedByOneTap) {
    ItemUnlock* a = Make(UnlockImageType::Rocks);
    ItemUnlock* b = Make(UnlockImageType::WaterMarker);
    StepSeconds(0.4);
    EXPECT_TRUE(Shown(a) && Shown(b));
    TapNow({100, 100});
    Step(2);
    // With the OR inside, one card left on screen is enough to fail this.
    EXPECT_FALSE(Shown(a) || Shown(b));
    // The key for Rocks is FirstRock, without the s, so a key cannot be built from the
    // enumerator's name.
    EXPECT_EQ(PreferenceStore::GetInt("FirstRock", 0), 1);
    EXPECT_EQ(PreferenceStore::GetInt("FirstWaterMarker", 0), 1);
}

// Three cards stacked ran off the screen: chained cards come one at a time, a card seen before
// is skipped, and the tap that closes one does not close the next.
TEST_F(ItemUnlockTest, ChainedCardsComeOneAtATimeAndSkipTheSeenOnes) {
    PreferenceStore::SetInt("FirstWorm", 1);  // the middle card was seen on an earlier level
    ItemUnlock* a = Make(UnlockImageType::Rocks);
    ItemUnlock* b = Make(UnlockImageType::Worms, a);
    ItemUnlock* c = Make(UnlockImageType::PlantTrap, b);
    StepSeconds(0.4);
    EXPECT_TRUE(Shown(a));
    EXPECT_FALSE(Shown(b) || Shown(c));
    EXPECT_TRUE(c->IsPending());
    TapNow({100, 100});
    Step(2);
    EXPECT_FALSE(Shown(a) || Shown(b));
    EXPECT_TRUE(Shown(c));
    EXPECT_EQ(PreferenceStore::GetInt("FirstRock", 0), 1);
    EXPECT_EQ(PreferenceStore::GetInt("FirstPlantTrap", 0), 0);
    StepSeconds(1);
    EXPECT_TRUE(Shown(c));  // it waits for a tap of its own
    TapNow({100, 100});
    Step(2);
    EXPECT_FALSE(Shown(c) || c->IsPending());
    EXPECT_EQ(PreferenceStore::GetInt("FirstPlantTrap", 0), 1);
}

TEST_F(ItemUnlockTest, AValueOutsideTheListIsNeverShownAndStoresNothing) {
    // True means the card is still due. Seed gives true here because nothing has been stored for
    // it, while 42 matches no enumerator and gives false.
    EXPECT_FALSE(ItemUnlock::GetUnlockImageStatus(static_cast<UnlockImageType>(42)));
    EXPECT_TRUE(ItemUnlock::GetUnlockImageStatus(UnlockImageType::Seed));
}

class FeedbackTest : public Testing::GameTest {
protected:
    CoreFramework::FeedBackText* Make() {
        CoreFramework::Feedback good;
        std::vector<std::string> pool{"Nice"};
        good.FeedBack(CoreFramework::FeedbackType::Good, {0, 0, 1, 1}, &pool);
        CoreFramework::FeedBackInfo info;
        info.feedBacks = {good};
        manager = Runtime::CreateObject("FeedBackManager")->AddComponent<CoreFramework::FeedBackManager>(info);
        Testing::PlayedLevel().feedback.Set(manager);
        manager->LoadFeedBacks();
        GameObject* obj = Runtime::CreateObject("Word");
        text = obj->AddComponent<Text>();
        auto* f = obj->AddComponent<CoreFramework::FeedBackText>(CoreFramework::FeedbackType::Good);
        Step();
        return f;
    }
    // Frames until the word has faded out again.
    int FramesToFade(CoreFramework::FeedBackText* f) {
        manager->ShowAndHideText(CoreFramework::FeedbackType::Good, 1, "");
        int frames = 0;
        while (f->IsShowing() && frames < 1000) {
            Step();
            ++frames;
        }
        return frames;
    }
    CoreFramework::FeedBackManager* manager = nullptr;
    Text* text = nullptr;
};

TEST_F(FeedbackTest, ASecondRequestWithinATenthOfASecondIsIgnored) {
    Make();
    manager->ShowAndHideText(CoreFramework::FeedbackType::Good, 1, " 1");
    StepSeconds(0.05);
    manager->ShowAndHideText(CoreFramework::FeedbackType::Good, 1, " 2");
    EXPECT_EQ(text->GetText(), "Nice 1");
    // 0.05 s and 0.06 s make 0.11 s since the first request, so the third one passes. Only 0.06 s
    // have gone by since the second, which shows that an ignored request does not restart the
    // tenth of a second.
    StepSeconds(0.06);
    manager->ShowAndHideText(CoreFramework::FeedbackType::Good, 1, " 3");
    EXPECT_EQ(text->GetText(), "Nice 3");
    EXPECT_EQ(text->color.b, 1);
}

TEST_F(FeedbackTest, ARequestDuringTheHoldRestartsTheAlphaWithoutANewFadeIn) {
    auto* f = Make();
    manager->ShowAndHideText(CoreFramework::FeedbackType::Good, 1, "");
    StepSeconds(0.4);  // faded in, holding
    ASSERT_GE(text->color.a, 1);
    manager->ShowAndHideText(CoreFramework::FeedbackType::Good, 1, "!");
    // The new request drops the alpha to 0 and changes the text at once, before another frame
    // runs.
    EXPECT_EQ(text->color.a, 0);
    EXPECT_EQ(text->GetText(), "Nice!");
    float highest = 0;
    while (f->IsShowing()) {
        Step();
        highest = std::max(highest, text->color.a);
    }
    EXPECT_LT(highest, 0.5f);  // it never faded in again
}

TEST_F(FeedbackTest, AtHalfTimeScaleTheFadeTakesTheSameRealTime) {
    auto* f = Make();
    const int normal = FramesToFade(f);
    // Gets past the tenth of a second in which a new request could be ignored.
    StepSeconds(0.2);
    GameTime::SetTimeScale(0.5f);
    // Frames measure real time here, since the game's clock runs at half speed. A fade tied to
    // that clock would need about twice as many, some 108 instead of 54.
    const int slowed = FramesToFade(f);
    GameTime::SetTimeScale(1);
    EXPECT_GT(normal, 40);  // about 0.9 s at 60 frames a second
    EXPECT_NEAR(slowed, normal, 2);
}

TEST_F(FeedbackTest, SubscribingTwiceListsTheTextOnceAndAnUnknownKindIsRefused) {
    auto* f = Make();
    manager->Subscribe(f);
    manager->Subscribe(f);
    EXPECT_EQ(std::count(manager->feedBackTexts.begin(), manager->feedBackTexts.end(), f), 1);
    // A listed text of a kind the resources do not define is refused and leaves the list.
    auto* fever =
        Runtime::CreateObject("Fever")->AddComponent<CoreFramework::FeedBackText>(CoreFramework::FeedbackType::Fever);
    manager->feedBackTexts.push_back(fever);
    manager->Subscribe(fever);
    EXPECT_EQ(log.Count("No feedback defined in resources for key Fever", LogLevel::Error), 1);
    EXPECT_EQ(std::count(manager->feedBackTexts.begin(), manager->feedBackTexts.end(), fever), 0);
    EXPECT_EQ(std::count(manager->feedBackTexts.begin(), manager->feedBackTexts.end(), f), 1);
}

TEST(FeedBackInfoTest, TheGamesFileGivesEveryKindItRaisesAndRefusesBrokenEntries) {
    std::vector<std::string> problems;
    auto info = CoreFramework::FeedBackInfo::FromJson(nlohmann::json::parse(R"({"feedBacks": [
            {"kind": "Good", "color": [0, 0.5, 1], "phrases": ["feedback.good.1"]},
            {"kind": "Good", "phrases": ["feedback.good.2"]},
            {"kind": "Dragons", "phrases": ["feedback.good.3"]},
            {"kind": "Win", "phrases": []},
            {"kind": "VeryGood", "phrases": ["feedback.verygood.1", "Marker green!"]},
            {"kind": "Fail", "color": [2, 0, 0], "phrases": ["feedback.fail.1"]}]})"),
                                                      problems);
    ASSERT_EQ(info.feedBacks.size(), 1u);
    EXPECT_EQ(info.feedBacks[0].feedBackPool, std::vector<std::string>{"feedback.good.1"});
    // A phrase that is no key of the text tables (an English word) would show as it stands.
    ASSERT_EQ(problems.size(), 5u);
    EXPECT_NE(problems[3].find("phrases[1]: expected a key of the text tables"), std::string::npos) << problems[3];
}

}  // namespace
