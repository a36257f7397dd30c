/*
 * Checks delayed calls by advancing the engine by hand: a test schedules a lambda, steps frames or
 * game seconds, then reads locals the lambda writes through references or pointers. It covers
 * plain calls, calls that hand on their result, and calls bound to an owner, which are dropped
 * once that owner is destroyed.
 */
#include <gtest/gtest.h>

#include <any>

#include "TestHarness.h"
#include "core/FunctionDelayUtility.h"

using namespace Engine;
using Orvane::Core::Utility::FunctionDelayUtility;

namespace {
class FunctionDelayUtilityTest : public Testing::EngineTest {};
}  // namespace

TEST_F(FunctionDelayUtilityTest, AZeroDelayRunsOnTheNextFrameWithItsArguments) {
    int got = -1;
    FunctionDelayUtility::CallDelayed([&](int v) { got = v; }, 0.0f, 42);
    EXPECT_EQ(got, -1);  // never inside the scheduling call
    Step();
    EXPECT_EQ(got, 42);
}

TEST_F(FunctionDelayUtilityTest, RunsOnceTheDelayOfGameTimeHasPassed) {
    int calls = 0;
    FunctionDelayUtility::CallDelayed([&] { ++calls; }, 0.5f);
    // 0.45 s stays short of the 0.5 s delay and 0.55 s is past it; the extra second shows the call
    // does not repeat.
    StepSeconds(0.45);
    EXPECT_EQ(calls, 0);
    StepSeconds(0.1);
    EXPECT_EQ(calls, 1);
    StepSeconds(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(FunctionDelayUtilityTest, TheCompletionCallbackGetsTheResult) {
    int seen = 0;
    // The any_cast throws unless the result arrives as exactly an int.
    FunctionDelayUtility::CallDelayedWithCallback([](int a, int b) { return a * b; }, 0.1f,
                                                  [&](std::any r) { seen = std::any_cast<int>(r); }, 6, 7);
    StepSeconds(0.2);
    EXPECT_EQ(seen, 42);
}

namespace {
// Schedules one unbound and one owner-bound call when it starts.
struct Scheduler : Component {
    int* unbound;
    int* bound;
    Scheduler(int* u, int* b) : unbound(u), bound(b) {}
    void Start() override {
        // The local copy keeps `this` out of the unbound lambda, which can run after the component
        // is gone; the bound one may capture `this` because it is dropped with it.
        int* u = unbound;
        FunctionDelayUtility::CallDelayed([u] { *u += 1; }, 0.2f);
        FunctionDelayUtility::CallDelayedFor(
            this, [this] { *bound += 1; }, 0.2f);
    }
};
}  // namespace

TEST_F(FunctionDelayUtilityTest, AnUnboundCallOutlivesItsSchedulerWhileABoundOneGoesWithItsOwner) {
    int unbound = 0, bound = 0;
    GameObject* obj = Runtime::CreateObject("s");
    obj->AddComponent<Scheduler>(&unbound, &bound);
    // Lets Start run and schedule both calls before the object is destroyed.
    Step();
    Runtime::Destroy(obj);
    StepSeconds(0.3);
    EXPECT_EQ(unbound, 1);
    EXPECT_EQ(bound, 0);  // its owner is gone: running it would touch freed memory
}

TEST_F(FunctionDelayUtilityTest, ABoundCallRunsWhileItsOwnerLives) {
    int unbound = 0, bound = 0;
    Runtime::CreateObject("s")->AddComponent<Scheduler>(&unbound, &bound);
    StepSeconds(0.15);
    EXPECT_EQ(bound, 0);
    StepSeconds(0.1);
    EXPECT_EQ(bound, 1);
    EXPECT_EQ(unbound, 1);
}

TEST_F(FunctionDelayUtilityTest, ACallBoundToAnObjectIsDroppedWithIt) {
    GameObject* obj = Runtime::CreateObject("owner");
    int ran = 0;
    FunctionDelayUtility::CallDelayedFor(
        obj, [&ran](int v) { ran = v; }, 0.1f, 7);
    // Binds through the object's life token instead of its pointer. Adding 100 tells the two
    // apart: 7 would mean only the first ran, 100 only this one.
    FunctionDelayUtility::CallDelayedFor(
        obj->LifeToken(), [&ran] { ran += 100; }, 0.1f);
    Runtime::Destroy(obj);
    StepSeconds(0.2);
    EXPECT_EQ(ran, 0);
}

TEST_F(FunctionDelayUtilityTest, AFailingCallEndsOnlyItself) {
    int other = 0;
    FunctionDelayUtility::CallDelayed([] { throw std::runtime_error("bad call"); }, 0.1f);
    // Due at the same time as the throwing call, so it shows that the exception does not stop the
    // others.
    FunctionDelayUtility::CallDelayed([&] { ++other; }, 0.1f);
    StepSeconds(0.2);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(log.Count("bad call", LogLevel::Error), 1);
}
