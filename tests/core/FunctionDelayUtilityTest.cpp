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
    StepSeconds(0.45);
    EXPECT_EQ(calls, 0);
    StepSeconds(0.1);
    EXPECT_EQ(calls, 1);
    StepSeconds(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(FunctionDelayUtilityTest, TheCompletionCallbackGetsTheResult) {
    int seen = 0;
    FunctionDelayUtility::CallDelayedWithCallback([](int a, int b) { return a * b; }, 0.1f,
                                                  [&](std::any r) { seen = std::any_cast<int>(r); }, 6, 7);
    StepSeconds(0.2);
    EXPECT_EQ(seen, 42);
}

TEST_F(FunctionDelayUtilityTest, ACallOutlivesTheObjectThatScheduledIt) {
    struct Scheduler : Component {
        int* out;
        explicit Scheduler(int* o) : out(o) {}
        void Start() override {
            int* o = out;
            FunctionDelayUtility::CallDelayedFor(
                this, [o] { *o = 1; }, 0.2f);
        }
    };
    int ran = 0;
    GameObject* obj = Runtime::CreateObject("s");
    obj->AddComponent<Scheduler>(&ran);
    Step();
    Runtime::Destroy(obj);
    StepSeconds(0.3);
    EXPECT_EQ(ran, 1);
}

TEST_F(FunctionDelayUtilityTest, AFailingCallEndsOnlyItself) {
    int other = 0;
    FunctionDelayUtility::CallDelayed([] { throw std::runtime_error("bad call"); }, 0.1f);
    FunctionDelayUtility::CallDelayed([&] { ++other; }, 0.1f);
    StepSeconds(0.2);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(log.Count("bad call", LogLevel::Error), 1);
}
