#include "core/ScreenStack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestHarness.h"
#include "core/ScreenPresence.h"
#include "platform/GameObject.h"
#include "platform/GameTime.h"
#include "platform/Scene.h"

using Engine::GameTime;
using Engine::Runtime;
using Orvane::Maplewick::ScreenStack;

namespace {

/// A screen that writes down what the stack asks of it.
class Probe : public Orvane::Maplewick::Screen {
public:
    Probe(std::string name, std::vector<std::string>& log, bool pauses = false, bool leaves = true,
          bool showsItself = false)
        : _name(std::move(name)), _log(log), _pauses(pauses), _leaves(leaves), _showsItself(showsItself) {}
    Engine::GameObject* Build(Engine::Scene& scene, Engine::GameObject& parent, ScreenStack&) override {
        Engine::GameObject* root = scene.CreateObject(_name);
        root->GetTransform().SetParent(&parent.GetTransform(), false);
        return root;
    }
    void Show() override {
        if (!_showsItself) Screen::Show();
        _log.push_back("show " + _name);
    }
    void Hide() override {
        if (!_showsItself) Screen::Hide();
        _log.push_back("hide " + _name);
    }
    bool Back() override { return _leaves; }
    bool PausesGame() const override { return _pauses; }
    bool Shown() const { return Root()->ActiveSelf(); }

private:
    std::string _name;
    std::vector<std::string>& _log;
    bool _pauses, _leaves, _showsItself;
};

class ScreenStackTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        stack = Runtime::CreateObject("Canvas")->AddComponent<ScreenStack>();
        Testing::PlayedLevel().screens.Set(stack);
    }
    Probe& Add(const char* name, bool pauses = false, bool leaves = true, bool showsItself = false) {
        return stack->Add<Probe>(Runtime::ActiveScene(), nullptr, name, log, pauses, leaves, showsItself);
    }
    std::vector<std::string> Taken() { return std::exchange(log, {}); }
    std::vector<std::string> log;
    ScreenStack* stack = nullptr;
};

TEST_F(ScreenStackTest, OnlyTheTopScreenShowsAndAPopUncoversTheOneBeneath) {
    Probe& a = Add("a");
    Probe& b = Add("b");
    EXPECT_FALSE(a.Shown() || b.Shown());  // added hidden
    stack->Push(a);
    stack->Push(b);
    EXPECT_FALSE(a.Shown());
    EXPECT_TRUE(b.Shown());
    EXPECT_EQ(Taken(), (std::vector<std::string>{"show a", "hide a", "show b"}));
    stack->Pop();
    EXPECT_TRUE(a.Shown());
    EXPECT_FALSE(b.Shown());
    EXPECT_EQ(stack->Top(), &a);
    EXPECT_EQ(Taken(), (std::vector<std::string>{"hide b", "show a"}));
    stack->Pop();
    stack->Pop();  // nothing left: no-op
    EXPECT_TRUE(stack->Empty());
    EXPECT_EQ(Taken(), (std::vector<std::string>{"hide a"}));
}

// Pushing a screen already open brings it back to the top instead of stacking it twice, so
// one back leaves it.
TEST_F(ScreenStackTest, PushingAnOpenScreenPopsTheOnesAboveIt) {
    Probe& a = Add("a");
    Probe& b = Add("b");
    Probe& c = Add("c");
    stack->Push(a);
    stack->Push(b);
    stack->Push(c);
    Taken();
    stack->Push(a);
    EXPECT_EQ(stack->Depth(), 1u);
    EXPECT_TRUE(a.Shown());
    EXPECT_FALSE(b.Shown() || c.Shown());
    EXPECT_EQ(Taken(), (std::vector<std::string>{"hide c", "hide b", "show a"}));  // b never showed on the way
}

TEST_F(ScreenStackTest, ReplaceAndRemoveNeverShowWhatStaysCovered) {
    Probe& a = Add("a");
    Probe& b = Add("b");
    Probe& c = Add("c");
    stack->Push(a);
    stack->Push(b);
    Taken();
    stack->Replace(c);
    EXPECT_EQ(Taken(), (std::vector<std::string>{"hide b", "show c"}));
    stack->Remove(a);  // covered: it goes without a show or a hide
    EXPECT_EQ(Taken(), std::vector<std::string>{});
    EXPECT_EQ(stack->Depth(), 1u);
    stack->Remove(b);  // not on the stack
    EXPECT_EQ(stack->Top(), &c);
    stack->Remove(c);
    EXPECT_TRUE(stack->Empty());
    EXPECT_FALSE(c.Shown());
}

TEST_F(ScreenStackTest, BackPopsOneScreenAtATimeAndStopsAtACardThatStays) {
    Probe& card = Add("card", false, false);
    Probe& menu = Add("menu");
    Probe& settings = Add("settings");
    stack->Push(card);
    stack->Push(menu);
    stack->Push(settings);
    EXPECT_TRUE(stack->Back());
    EXPECT_EQ(stack->Top(), &menu);
    EXPECT_TRUE(stack->Back());
    EXPECT_EQ(stack->Top(), &card);
    EXPECT_FALSE(stack->Back());  // the card stays; the caller may open a menu over it
    EXPECT_EQ(stack->Top(), &card);
    EXPECT_TRUE(card.Shown());
    stack->Clear();
    EXPECT_FALSE(stack->Back());
}

// The clock stands still while any pausing screen is open, even under a screen that does not
// pause, and comes back at the speed it had (a slowed game stays slowed).
TEST_F(ScreenStackTest, TheClockStopsWhileAPausingScreenIsAnywhereOnTheStack) {
    Probe& card = Add("card");
    Probe& menu = Add("menu", true);
    Probe& shop = Add("shop");
    GameTime::SetTimeScale(0.5f);
    stack->Push(card);
    EXPECT_FALSE(stack->Paused());
    EXPECT_EQ(GameTime::TimeScale(), 0.5f);
    stack->Push(menu);
    stack->Push(shop);
    EXPECT_TRUE(stack->Paused());
    EXPECT_EQ(GameTime::TimeScale(), 0.0f);
    stack->Pop();
    EXPECT_EQ(GameTime::TimeScale(), 0.0f);
    stack->Pop();
    EXPECT_FALSE(stack->Paused());
    EXPECT_EQ(GameTime::TimeScale(), 0.5f);
    stack->Push(menu);
    stack->Remove(menu);
    EXPECT_EQ(GameTime::TimeScale(), 0.5f);
}

TEST_F(ScreenStackTest, ALevelLeftFromAPausingScreenDoesNotStayFrozen) {
    Probe& menu = Add("menu", true);
    stack->Push(menu);
    ASSERT_EQ(GameTime::TimeScale(), 0.0f);
    Runtime::Destroy(&stack->GetGameObject());
    Step();
    EXPECT_EQ(GameTime::TimeScale(), 1.0f);
    EXPECT_EQ(Testing::PlayedLevel().screens.Get(), nullptr);
}

// A screen its own code shows (a result card, the shop's tweened panel) follows its root: it is
// pushed when the root comes on and leaves when it goes, and hears of that once, covered or not.
TEST_F(ScreenStackTest, AScreenThatShowsItselfIsOnTheStackWhileItsRootIsActive) {
    Probe& card = Add("card", false, false, true);  // its game code shows and hides it
    Probe& menu = Add("menu", true);
    card.Root()->AddComponent<Orvane::Maplewick::ScreenPresence>()->Configure(*stack, card);
    card.Root()->SetActive(true);
    EXPECT_EQ(stack->Top(), &card);
    stack->Push(menu);
    EXPECT_TRUE(card.Shown());  // covered, it stays on under the menu
    Taken();
    card.Root()->SetActive(false);  // its game code closes it under the menu
    EXPECT_EQ(Taken(), std::vector<std::string>{"hide card"});
    EXPECT_EQ(stack->Depth(), 1u);
    EXPECT_EQ(stack->Top(), &menu);
    stack->Pop();
    card.Root()->SetActive(true);
    card.Root()->SetActive(false);
    EXPECT_TRUE(stack->Empty());
    EXPECT_EQ(Taken(), (std::vector<std::string>{"hide menu", "show card", "hide card"}));
}

}  // namespace
