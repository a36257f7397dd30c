/*
 * Runs a GameStateManagerBase inside the test engine and checks the order in which it calls the
 * hooks of its states. Each TracedState appends its name and the hook to the shared g_calls log,
 * which SetUp empties before each test. A typical test creates a Manager on an object, steps one
 * frame so that the start state is entered, clears the log, then switches or restarts through the
 * static functions and compares the whole log. Further tests cover delayed calls tied to a state,
 * a state replaced while its own method is running, and calls made with no manager.
 */
#include <gtest/gtest.h>

#include "TestHarness.h"
#include "core/FunctionDelayUtility.h"
#include "core/GameStateManagerBase.h"

using namespace Engine;
using namespace Orvane::Core::StateModule::Core;

namespace {
std::vector<std::string> g_calls;

struct TracedState : GameStateBase {
    std::string name;
    explicit TracedState(std::string n) : name(std::move(n)) {}
    void OnEnter() override { g_calls.push_back(name + ".OnEnter"); }
    void OnExit() override { g_calls.push_back(name + ".OnExit"); }
    void ConnectSignals() override { g_calls.push_back(name + ".Connect"); }
    void DeConnectSignals() override { g_calls.push_back(name + ".DeConnect"); }
};
// Never made current. It is only a wrong type to ask for, so that GetCurrentState meets a live
// state it cannot cast.
struct OtherState : GameStateBase {
    void OnEnter() override {}
    void OnExit() override {}
};
struct Manager : GameStateManagerBase {
    std::unique_ptr<GameStateBase> GetStartState() override { return std::make_unique<TracedState>("start"); }
};

class GameStateManagerBaseTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
    }
};
}  // namespace

TEST_F(GameStateManagerBaseTest, TheStartStateIsEnteredWhenTheManagerIsFirstActive) {
    Runtime::CreateObject("gm")->AddComponent<Manager>();
    EXPECT_TRUE(g_calls.empty());  // constructed at creation, not yet entered
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"start.OnEnter", "start.Connect"}));
}

TEST_F(GameStateManagerBaseTest, SetStateExitsThenEntersInOrder) {
    Runtime::CreateObject("gm")->AddComponent<Manager>();
    Step();
    // Drops the two entries from entering the start state, so the log compared below holds the
    // switch alone.
    g_calls.clear();
    GameStateManagerBase::SetState(std::make_unique<TracedState>("next"));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"start.OnExit", "start.DeConnect", "next.OnEnter", "next.Connect"}));
    ASSERT_NE(GameStateManagerBase::GetCurrentState<TracedState>(), nullptr);
    EXPECT_EQ(GameStateManagerBase::GetCurrentState<TracedState>()->name, "next");
    EXPECT_THROW(GameStateManagerBase::GetCurrentState<OtherState>(), InvalidCastError);
}

TEST_F(GameStateManagerBaseTest, RestartingTheCurrentStateReentersTheSameObject) {
    Runtime::CreateObject("gm")->AddComponent<Manager>();
    Step();
    g_calls.clear();
    // The address is kept to tell a restart from a switch: the same object must go through both
    // exit hooks and then both enter hooks.
    GameStateBase* current = GameStateManagerBase::CurrentState();
    GameStateManagerBase::RestartState();
    EXPECT_EQ(GameStateManagerBase::CurrentState(), current);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"start.OnExit", "start.DeConnect", "start.OnEnter", "start.Connect"}));
}

namespace {
// Switches to another state from its own handler and reads its own name afterwards, as a tap
// handler that hands over the level would.
struct SwitchingState : TracedState {
    using TracedState::TracedState;
    // SetState replaces the very object this method runs on, so reading name afterwards works only
    // if that object outlives the call.
    void Switch() {
        GameStateManagerBase::SetState(std::make_unique<TracedState>("after"));
        g_calls.push_back(name + ".returned");
    }
};
}  // namespace

TEST_F(GameStateManagerBaseTest, ADelayedCallOfAReplacedStateIsDroppedAndAnUnboundOneRuns) {
    Runtime::CreateObject("gm")->AddComponent<Manager>();
    Step();
    GameStateBase* start = GameStateManagerBase::CurrentState();
    int bound = 0, unbound = 0;
    using Orvane::Core::Utility::FunctionDelayUtility;
    // Tied to the start state, which is replaced before the 0.2 s are over. The 0.3 s stepped
    // below are long enough for both calls, so a count of 0 means dropped, not late.
    FunctionDelayUtility::CallDelayedFor(
        start, [&bound] { ++bound; }, 0.2f);
    FunctionDelayUtility::CallDelayed([&unbound] { ++unbound; }, 0.2f);
    GameStateManagerBase::SetState(std::make_unique<TracedState>("next"));
    StepSeconds(0.3);
    EXPECT_EQ(bound, 0);
    EXPECT_EQ(unbound, 1);
}

TEST_F(GameStateManagerBaseTest, AStateThatHandsOverFromItsOwnHandlerStillReturnsSafely) {
    Runtime::CreateObject("gm")->AddComponent<Manager>();
    Step();
    GameStateManagerBase::SetState(std::make_unique<SwitchingState>("switcher"));
    auto* switcher = GameStateManagerBase::GetCurrentState<SwitchingState>();
    ASSERT_NE(switcher, nullptr);
    // A weak pointer watches the state without keeping it alive, so the last check can show that
    // the replaced state is gone once Switch has returned.
    std::weak_ptr<const char> life = switcher->LifeToken();
    g_calls.clear();
    switcher->Switch();  // under the address sanitizer a freed state would be caught here
    EXPECT_EQ(g_calls, (std::vector<std::string>{"switcher.OnExit", "switcher.DeConnect", "after.OnEnter",
                                                 "after.Connect", "switcher.returned"}));
    EXPECT_TRUE(life.expired());
}

TEST_F(GameStateManagerBaseTest, SetStateBeforeAnyManagerIsANullReference) {
    // With no manager created, reading the state gives null, while the calls that would change it
    // throw.
    EXPECT_EQ(GameStateManagerBase::GetCurrentState<TracedState>(), nullptr);
    EXPECT_THROW(GameStateManagerBase::SetState(std::make_unique<TracedState>("x")), NullReferenceError);
    EXPECT_THROW(GameStateManagerBase::StartState(nullptr), NullReferenceError);
}
