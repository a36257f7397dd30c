#include <gtest/gtest.h>

#include "TestHarness.h"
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
struct OtherState : GameStateBase {
    void OnEnter() override {}
    void OnExit() override {}
};
struct Manager : GameStateManagerBase {
    GameStateBase* GetStartState() override { return new TracedState("start"); }
};

class GameStateManagerBaseTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameStateManagerBase::ResetState();
        g_calls.clear();
    }
    void TearDown() override {
        GameStateManagerBase::ResetState();
        EngineTest::TearDown();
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
    g_calls.clear();
    GameStateManagerBase::SetState(new TracedState("next"));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"start.OnExit", "start.DeConnect", "next.OnEnter", "next.Connect"}));
    ASSERT_NE(GameStateManagerBase::GetCurrentState<TracedState>(), nullptr);
    EXPECT_EQ(GameStateManagerBase::GetCurrentState<TracedState>()->name, "next");
    EXPECT_THROW(GameStateManagerBase::GetCurrentState<OtherState>(), InvalidCastError);
}

TEST_F(GameStateManagerBaseTest, SetStateWithTheCurrentStateReentersTheSameObject) {
    Runtime::CreateObject("gm")->AddComponent<Manager>();
    Step();
    g_calls.clear();
    GameStateBase* current = GameStateManagerBase::CurrentState();
    GameStateManagerBase::SetState(current);
    EXPECT_EQ(GameStateManagerBase::CurrentState(), current);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"start.OnExit", "start.DeConnect", "start.OnEnter", "start.Connect"}));
}

TEST_F(GameStateManagerBaseTest, SetStateBeforeAnyManagerIsANullReference) {
    EXPECT_EQ(GameStateManagerBase::GetCurrentState<TracedState>(), nullptr);
    EXPECT_THROW(GameStateManagerBase::SetState(new TracedState("x")), NullReferenceError);
    EXPECT_THROW(GameStateManagerBase::StartState(nullptr), NullReferenceError);
}
