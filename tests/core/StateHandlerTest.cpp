/*
 * Drives a StateHandler by hand through Next and compares the exact order of state calls and
 * handler events. The fixture subscribes to the three events, and its two states write to the same
 * journal, so one vector comparison shows both what ran and when. Queuing or peeking writes no
 * line; work happens inside Next.
 */
#include "core/StateHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/EngineError.h"

using Orvane::Core::StateModule::Core::StateHandler;
using Orvane::Core::StateModule::Models::IState;

namespace {

// Every Begin, Complete and handler event lands in one journal, so the tests see the order.
struct Journal {
    std::vector<std::string> lines;
};

class NamedState : public IState {
public:
    NamedState(std::string name, Journal& j) : _name(std::move(name)), _j(j) {}
    void Begin() override { _j.lines.push_back("begin " + _name); }
    void Complete() override { _j.lines.push_back("complete " + _name); }
    const std::string& Name() const { return _name; }

private:
    std::string _name;
    Journal& _j;
};

class StateHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The event hands over an IState pointer. The cast to NamedState holds because these tests
        // queue nothing but NamedState objects.
        handler.OnNewStateStartedEvent.Add(
            this, [this](IState* s) { j.lines.push_back("started " + static_cast<NamedState*>(s)->Name()); });
        handler.OnStateCompletedEvent.Add(
            this, [this](IState* s) { j.lines.push_back("completed " + static_cast<NamedState*>(s)->Name()); });
        handler.OnStateQueueEmptiedEvent.Add(this, [this] { j.lines.push_back("emptied"); });
    }
    // Must stay above the states: a and b bind a reference to it while they are built, and members
    // are built in declaration order and destroyed in reverse.
    Journal j;
    StateHandler handler;
    NamedState a{"a", j}, b{"b", j};
};

TEST_F(StateHandlerTest, NextOnAnEmptyHandlerOnlyRaisesTheEmptiedEvent) {
    EXPECT_EQ(handler.Next(), nullptr);
    EXPECT_EQ(j.lines, std::vector<std::string>{"emptied"});
    EXPECT_EQ(handler.GetCurrentState(), nullptr);
}

TEST_F(StateHandlerTest, StatesRunInQueueOrderAndTheLastOneIsCompletedAgainAfterEmptying) {
    handler.AddState(&a).AddState(&b);
    EXPECT_EQ(handler.PeekNextState(), &a);
    EXPECT_EQ(handler.Next(), &a);
    EXPECT_EQ(handler.Next(), &b);
    EXPECT_EQ(handler.Next(), nullptr);
    // b stays current after the queue ran empty, so the next call completes it once more.
    EXPECT_EQ(handler.GetCurrentState(), &b);
    EXPECT_EQ(handler.Next(), nullptr);
    // The first Next has nothing to complete, so the journal opens with begin a. Each later call
    // completes the current state before it begins the following one or reports the empty queue.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"begin a", "started a", "complete a", "completed a", "begin b",
                                                 "started b", "complete b", "completed b", "emptied", "complete b",
                                                 "completed b", "emptied"}));
}

TEST_F(StateHandlerTest, RefusesAMissingStateAndPeekingAnEmptyQueue) {
    try {
        // Caught by hand rather than with EXPECT_THROW because the parameter name carried by the
        // error is checked too.
        handler.AddState(nullptr);
        FAIL() << "a missing state was queued";
    } catch (const Engine::ArgumentNullError& e) {
        EXPECT_EQ(e.ParamName(), "state");
    }
    EXPECT_THROW(handler.PeekNextState(), Engine::InvalidOperationError);
}

TEST_F(StateHandlerTest, DisposeClearsTheQueueAndTheSubscribers) {
    handler.AddState(&a);
    handler.Dispose();
    EXPECT_THROW(handler.PeekNextState(), Engine::InvalidOperationError);
    // With subscribers still attached this call would write "emptied", as in the first test, so an
    // empty journal shows that they are gone.
    EXPECT_EQ(handler.Next(), nullptr);
    EXPECT_TRUE(j.lines.empty());
}

}  // namespace
