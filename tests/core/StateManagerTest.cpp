/*
 * Runs StateManager components inside the stepped engine and checks in which frame a state is
 * entered, updated and left. A scripted state writes each callback to a shared journal and moves
 * itself on through ProgressPhase, while the manager does the calling. The tests assign states
 * after the manager is created and before the first Step, because the manager asks for its start
 * state once frames run.
 */
#include "core/StateManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestHarness.h"

using namespace Orvane::Core::StateModule::Core;

namespace {

// Shared by the states of all managers in a test, so their calls can be compared in one order.
// SetUp clears it, or lines from an earlier test would remain.
std::vector<std::string> journal;

class StepState : public State {
public:
    StepState(std::string name, int updatesBeforeExit, bool advanceInEnter = false)
        : _name(std::move(name)), _updatesLeft(updatesBeforeExit), _advanceInEnter(advanceInEnter) {}

protected:
    void Enter() override {
        journal.push_back(_name + " enter");
        // Advancing here skips the Update phase altogether. ConnectSignals still follows in the
        // same frame, so the later disconnect has its counterpart.
        if (_advanceInEnter) ProgressPhase();
    }
    void Update() override {
        journal.push_back(_name + " update");
        // Counts down before comparing: with 2 the first update leaves 1 and stays, the second
        // leaves 0 and advances. A start value of 1 or less advances on the first update.
        if (--_updatesLeft <= 0) ProgressPhase();
    }
    void Exit() override { journal.push_back(_name + " exit"); }
    void ConnectSignals() override { journal.push_back(_name + " connect"); }
    void DeConnectSignals() override { journal.push_back(_name + " disconnect"); }

private:
    std::string _name;
    int _updatesLeft;
    bool _advanceInEnter;
};

class TwoStateManager : public StateManager {
public:
    std::shared_ptr<State> first, second;

protected:
    std::shared_ptr<State> GetStartState() override { return first; }
};

class StateManagerTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        Testing::EngineTest::SetUp();
        journal.clear();
        manager = Engine::Runtime::CreateObject("Machine")->AddComponent<TwoStateManager>();
    }
    TwoStateManager* manager = nullptr;
};

TEST_F(StateManagerTest, StepsEnterThenUpdatesThenExitAndHandsOverToTheNextState) {
    // The second state gets 100 updates so that it cannot leave on its own within the five frames.
    manager->first = std::make_shared<StepState>("a", 2);
    manager->second = std::make_shared<StepState>("b", 100);
    manager->first->NextState = manager->second;
    Step(5);  // enter, update, update (advances), exit, the next state's enter
    EXPECT_EQ(journal, (std::vector<std::string>{"a enter", "a connect", "a update", "a update", "a exit",
                                                 "a disconnect", "b enter", "b connect"}));
    EXPECT_EQ(manager->CurrentState, manager->second);
    // The phase has moved to Update by the end of the enter frame, although b has not been updated
    // yet.
    EXPECT_EQ(manager->CurrentState->Phase(), StatePhase::Update);
}

TEST_F(StateManagerTest, AStateThatAdvancesInsideEnterExitsNextFrameWithoutAnUpdate) {
    manager->first = std::make_shared<StepState>("a", 5, true);
    Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a enter", "a connect", "a exit", "a disconnect"}));
    // Without a successor the manager is left without a state and stays idle.
    EXPECT_EQ(manager->CurrentState, nullptr);
    // Two more frames must add nothing to the four lines already there.
    Step(2);
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(StateManagerTest, AStoppedManagerDoesNotStepAndManagersCountTheirIds) {
    manager->first = std::make_shared<StepState>("a", 5);
    manager->isStopped = true;
    // A second, running manager shows that frames really were stepped. It is created directly
    // after the first, which is why its id is exactly one higher.
    auto* other = Engine::Runtime::CreateObject("Other")->AddComponent<TwoStateManager>();
    other->first = std::make_shared<StepState>("o", 5);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"o enter", "o connect"}));
    EXPECT_EQ(other->Id, manager->Id + 1);
    EXPECT_TRUE(log.Contains("State meneger id set " + std::to_string(other->Id)));
}

TEST_F(StateManagerTest, StateIdsCountUpAndADelayedProgressWaitsItsTime) {
    auto a = std::make_shared<StepState>("a", 100);
    auto b = std::make_shared<StepState>("b", 100);
    EXPECT_EQ(b->Id(), a->Id() + 1);
    manager->first = a;
    Step();  // enter
    // The delay of 0.5 seconds is still running after 0.4 and has passed after 0.6. The state's
    // own limit of 100 updates is not reached in that time, so the phase change comes from the
    // delay.
    a->ProgressPhase(0.5f);
    StepSeconds(0.4);
    EXPECT_EQ(a->Phase(), StatePhase::Update);
    StepSeconds(0.2);
    EXPECT_EQ(a->Phase(), StatePhase::Exit);
}

}  // namespace
