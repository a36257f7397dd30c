/*
 * Checks how UIManager switches screens and finds widgets. The fixture puts a manager on a canvas,
 * and Panel builds screens that the manager knows only through its referenceElements list; widgets
 * are reached the same way through uiElements. Tests fill these lists first, then call Step so
 * that the manager starts and takes Start as its current screen, and only then switch. Visibility,
 * the open and close events, and the count of enables tell what happened.
 */
#include "core/UIManager.h"

#include <gtest/gtest.h>

#include "TestHarness.h"

using namespace Engine;
using namespace Orvane::Maplewick;

namespace {
// Tells a panel that was closed and opened again from one that was simply left open, which look
// the same by their active state.
struct EnableCounter : Component {
    int enables = 0;
    void OnEnable() override { ++enables; }
};

class UIManagerTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        // The base fixture comes first, so that the manager is created in the engine state it has
        // set up.
        EngineTest::SetUp();
        ui = Runtime::CreateObject("Canvas")->AddComponent<UIManager>();
        Testing::PlayedLevel().ui.Set(ui);
    }
    // Every panel becomes a child of the canvas, but only a connected one enters the manager's
    // list. The counter is added before the panel is shown or hidden, so building may already
    // count an enable; compare with an earlier reading, not with a fixed number.
    UIScreen* Panel(const char* name, ScreenCode code, bool shown, bool connected = true) {
        auto* go = Runtime::CreateObject(name);
        go->GetTransform().SetParent(&ui->GetTransform(), false);
        auto* s = go->AddComponent<UIScreen>(code);
        go->AddComponent<EnableCounter>();
        go->SetActive(shown);
        if (connected) ui->referenceElements.push_back(s);
        return s;
    }
    static bool Shown(UIScreen* s) { return s->GetGameObject().ActiveSelf(); }
    static int Enables(UIScreen* s) { return s->GetGameObject().GetComponent<EnableCounter>()->enables; }
    UIManager* ui = nullptr;
};
}  // namespace

TEST_F(UIManagerTest, SetScreenClosesTheCurrentScreenBeforeOpeningTheNew) {
    auto* start = Panel("start", ScreenCode::Start, true);
    auto* play = Panel("play", ScreenCode::GamePlay, false);
    Step();
    std::vector<std::string> seen;
    // The handlers write down the state at the moment of the event. The suffix about the other
    // panel appears only when the order is wrong, so one comparison of strings checks the order of
    // events, the current code and the visibility together.
    ui->ScreenClosed.Add(this, [&](ScreenCode c) {
        seen.push_back("closed " + std::to_string(static_cast<int>(c)) + " current " +
                       std::to_string(static_cast<int>(ui->CurrentScreen())) + (Shown(play) ? " play shown" : ""));
    });
    ui->ScreenOpened.Add(this, [&](ScreenCode c) {
        seen.push_back("opened " + std::to_string(static_cast<int>(c)) + " current " +
                       std::to_string(static_cast<int>(ui->CurrentScreen())) + (Shown(start) ? " start shown" : ""));
    });
    ui->SetScreen(ScreenCode::GamePlay);
    // Closed(Start) while Start is still current and GamePlay hidden, then Opened(GamePlay) once
    // current has moved and Start is already hidden.
    EXPECT_EQ(seen, (std::vector<std::string>{"closed 2 current 2", "opened 3 current 3"}));
    EXPECT_FALSE(Shown(start));
    EXPECT_TRUE(Shown(play));
}

TEST_F(UIManagerTest, FirstSwitchClosesTheAssumedStartScreenWhateverTheContentShowed) {
    auto* start = Panel("start", ScreenCode::Start, false);
    auto* win = Panel("win", ScreenCode::LevelEndWin, true);  // content shows another panel
    auto* play = Panel("play", ScreenCode::GamePlay, false);
    EXPECT_EQ(ui->CurrentScreen(), ScreenCode::None);
    Step();
    EXPECT_EQ(ui->CurrentScreen(), ScreenCode::Start);
    EXPECT_TRUE(Shown(win));  // nothing is shown or hidden when the manager starts
    // The manager closes by code and does not look at what is visible: Start is closed although it
    // was hidden already, and the win panel stays because its code is neither the old nor the new
    // one.
    ui->SetScreen(ScreenCode::GamePlay);
    EXPECT_FALSE(Shown(start));
    EXPECT_TRUE(Shown(win));
    EXPECT_TRUE(Shown(play));
}

TEST_F(UIManagerTest, ReopeningTheCurrentScreenRunsItsEnableStepsAgainAndSharedCodesMoveTogether) {
    auto* a = Panel("win a", ScreenCode::LevelEndWin, false);
    auto* b = Panel("win b", ScreenCode::LevelEndWin, false);
    Step();
    ui->SetScreen(ScreenCode::LevelEndWin);
    EXPECT_TRUE(Shown(a));
    EXPECT_TRUE(Shown(b));
    int before = Enables(a);
    ui->SetScreen(ScreenCode::LevelEndWin);
    EXPECT_TRUE(Shown(a));
    // Exactly one more enable means the panel was hidden and shown once. Had the manager returned
    // early for the same code, the count would have stayed at its old value.
    EXPECT_EQ(Enables(a), before + 1);
    EXPECT_EQ(Enables(b), Enables(a));
}

TEST_F(UIManagerTest, APanelMissingFromTheListNeverReacts) {
    // It has the same parent and code as a connected panel would, so only the missing list entry
    // can explain why it stays hidden.
    auto* stray = Panel("stray", ScreenCode::GamePlay, false, /*connected=*/false);
    auto* start = Panel("start", ScreenCode::Start, true);
    auto* hiddenPanel = Panel("fail", ScreenCode::LevelEndFail, false);  // connected while hidden
    Step();
    ui->SetScreen(ScreenCode::GamePlay);
    EXPECT_FALSE(Shown(stray));
    EXPECT_FALSE(Shown(start));
    ui->SetScreen(ScreenCode::LevelEndFail);
    EXPECT_TRUE(Shown(hiddenPanel));
}

TEST_F(UIManagerTest, WidgetsByIdAndUnknownIdsLogOncePerLookup) {
    auto make = [&](const char* id) {
        auto* go = Runtime::CreateObject(id);
        auto* e = go->AddComponent<UIElement>(id);
        ui->uiElements.push_back(e);
        return e;
    };
    auto* coin = make("coinUI");
    // The lookup below returns the first entry in list order, so the order of push_back decides
    // between equal ids.
    make("coinUI");  // a second one with the same id is never found
    Step();
    EXPECT_EQ(ui->GetUIElement("coinUI"), coin);
    EXPECT_EQ(ui->GetUIElement("CoinUI"), nullptr);  // case matters
    EXPECT_EQ(log.Count("Can't find ui element with id : CoinUI", LogLevel::Error), 1);
    ui->DeactivateUIElement("coinUI");
    EXPECT_FALSE(coin->GetGameObject().ActiveSelf());
    ui->ActivateUIElement("coinUI");
    EXPECT_TRUE(coin->GetGameObject().ActiveSelf());
    ui->ActivateUIElement("missing");
    ui->DeactivateUIElement("missing");
    // One error from the activate call and one from the deactivate call. Neither may fail harder
    // on an unknown id.
    EXPECT_EQ(log.Count("Can't find ui element with id : missing", LogLevel::Error), 2);
}

// A widget or panel destroyed while its manager lives leaves the manager's lists: later
// lookups and screen switches never touch the freed object (the sanitizer build checks).
TEST_F(UIManagerTest, DestroyedWidgetsAndPanelsLeaveTheManagersLists) {
    auto* go = Runtime::CreateObject("label");
    auto* label = go->AddComponent<UIElement>("coinUI");
    ui->uiElements.push_back(label);
    UIScreen* win = Panel("Win", ScreenCode::LevelEndWin, false);
    Step();
    Runtime::Destroy(go);
    Runtime::Destroy(&win->GetGameObject());
    // The lists are checked after a step that follows both Destroy calls; nothing in the test
    // removes the entries by hand.
    Step();
    EXPECT_TRUE(ui->uiElements.empty());
    EXPECT_TRUE(ui->referenceElements.empty());
    EXPECT_EQ(ui->GetUIElement("coinUI"), nullptr);
    // No panel is left for this code, yet the current screen still moves to it.
    ui->SetScreen(ScreenCode::LevelEndWin);
    EXPECT_EQ(ui->CurrentScreen(), ScreenCode::LevelEndWin);
}
