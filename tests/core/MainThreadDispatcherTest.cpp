/*
 * Checks that actions handed to MainThreadDispatcher wait in its queue and run on the main thread
 * when a frame is stepped. Each test calls Dispatch, steps the engine and compares what ran,
 * mostly through the fixture's ran list. The cases differ in who adds an action and when: the
 * draining thread can add to the drain in progress, while another thread is held until the drain
 * ends and sees its action run a frame later. Null actions, throwing actions and a second
 * dispatcher are covered too.
 */
#include "core/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "TestHarness.h"
#include "platform/EngineError.h"

using Orvane::Core::Threading::MainThreadDispatcher;

namespace {

class MainThreadDispatcherTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        Testing::EngineTest::SetUp();
        // Asks for the instance on the main thread first, so the dispatcher exists before a test
        // dispatches from another thread.
        MainThreadDispatcher::Instance();
    }
    std::vector<std::string> ran;
};

TEST_F(MainThreadDispatcherTest, AnActionQueuedDuringTheDrainRunsInTheSameFrame) {
    MainThreadDispatcher::Dispatch([this] {
        ran.push_back("a");
        // Queued while "a" runs, so it goes behind "c", which was already waiting.
        MainThreadDispatcher::Dispatch([this] { ran.push_back("b"); });
    });
    MainThreadDispatcher::Dispatch([this] { ran.push_back("c"); });
    EXPECT_TRUE(ran.empty());  // nothing runs before the frame
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "c", "b"}));
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 0u);
}

TEST_F(MainThreadDispatcherTest, AnActionQueuedByAnotherThreadDuringTheDrainRunsInTheNextFrame) {
    // Set only after Dispatch has returned on the other thread, so false means that the call is
    // still blocked.
    std::atomic<bool> dispatched{false};
    std::thread other;
    MainThreadDispatcher::Dispatch([&] {
        ran.push_back("drain");
        other = std::thread([&] {
            MainThreadDispatcher::Dispatch([this] { ran.push_back("late"); });
            dispatched = true;
        });
        // Give the other thread ample time; it must stay blocked until this drain ends.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
        // The time limit is essential: this action is part of the drain, and the flag cannot be
        // set until the drain ends, so an unlimited wait would never finish.
        while (!dispatched && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        EXPECT_FALSE(dispatched) << "another thread queued while the queue was being drained";
    });
    Step();
    // Joining before the second step makes sure that "late" is queued by then; otherwise the next
    // frame could find nothing to run.
    other.join();
    EXPECT_EQ(ran, std::vector<std::string>{"drain"});
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"drain", "late"}));
}

TEST_F(MainThreadDispatcherTest, ActionsFromManyThreadsAllRunOnTheMainThread) {
    const auto mainId = std::this_thread::get_id();
    // Filled without a lock, which works only if all actions run on one thread. 4 producers with
    // 50 actions each give the 200 entries expected.
    std::vector<std::thread::id> seen;
    std::vector<std::thread> producers;
    for (int t = 0; t < 4; ++t)
        producers.emplace_back([&] {
            for (int i = 0; i < 50; ++i)
                MainThreadDispatcher::Dispatch([&] { seen.push_back(std::this_thread::get_id()); });
        });
    for (auto& p : producers) p.join();
    Step();
    ASSERT_EQ(seen.size(), 200u);
    for (auto id : seen) EXPECT_EQ(id, mainId);
}

TEST_F(MainThreadDispatcherTest, RefusesAMissingActionAndAFailingActionDoesNotStopTheRest) {
    try {
        MainThreadDispatcher::Dispatch(nullptr);
        FAIL() << "a missing action was queued";
    } catch (const Engine::ArgumentNullError& e) {
        EXPECT_EQ(e.ParamName(), "action");
    }
    // Queued ahead of "after", so that entry shows the drain going on past the error, which ends
    // up in the log instead of coming out of Step.
    MainThreadDispatcher::Dispatch([] { throw Engine::EngineError("boom"); });
    MainThreadDispatcher::Dispatch([this] { ran.push_back("after"); });
    Step();
    EXPECT_EQ(ran, std::vector<std::string>{"after"});
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(MainThreadDispatcherTest, OneDispatcherSurvivesSceneLoadsAndASecondOneLeavesTheQueueAlone) {
    MainThreadDispatcher* first = MainThreadDispatcher::Instance();
    MainThreadDispatcher::Dispatch([this] { ran.push_back("kept"); });
    // Added while "kept" is still waiting, so a second dispatcher that emptied the queue on
    // starting or on being removed would lose the action.
    Engine::Runtime::CreateObject("Extra")->AddComponent<MainThreadDispatcher>();
    Engine::Runtime::RegisterScene("Next", [](Engine::Scene&) {});
    Engine::Runtime::LoadScene("Next");
    Step();
    EXPECT_EQ(MainThreadDispatcher::Instance(), first);
    EXPECT_EQ(ran, std::vector<std::string>{"kept"});
}

}  // namespace
