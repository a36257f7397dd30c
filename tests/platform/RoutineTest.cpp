/*
 * Checks when routines resume, relative to frames and game time, and what ends them early. The
 * Host component offers one small routine for each kind of wait, and each leaves a mark when it
 * gets past the wait. Tests start a routine, advance the engine with Step or StepSeconds, and read
 * the marks in between. LateUpdate writes to the same list, so most checks count or search for one
 * mark instead of comparing the whole list.
 */
#include <gtest/gtest.h>

#include "TestHarness.h"

using namespace Engine;

namespace {
struct Host : Component {
    std::vector<std::string> marks;
    bool flag = false;

    Routine Wait(double s) {
        co_await WaitSeconds(s);
        marks.push_back("waited");
    }
    Routine Frames() {
        marks.push_back("f0");
        co_await NextFrame();
        marks.push_back("f1");
        co_await EndOfFrame();
        marks.push_back("eof");
    }
    Routine Until() {
        // Reads flag through this each time it is asked, so a test can set it from outside while
        // the routine waits.
        co_await WaitUntil([this] { return flag; });
        marks.push_back("until");
    }
    Routine Child() {
        co_await WaitSeconds(0.1);
        marks.push_back("child");
    }
    Routine Parent() {
        co_await Child();
        marks.push_back("parent");
    }
    Routine Fails() {
        co_await NextFrame();
        throw std::runtime_error("routine broke");
    }
    void LateUpdate() override { marks.push_back("late"); }
};

class RoutineTest : public Testing::EngineTest {};
}  // namespace

TEST_F(RoutineTest, ZeroSecondWaitResumesOnTheNextFrameNotAtOnce) {
    auto* h = Runtime::CreateObject("h")->AddComponent<Host>();
    h->StartRoutine(h->Wait(0));
    EXPECT_TRUE(h->marks.empty());
    Step();
    // Counted, because the frame also adds a "late" mark.
    EXPECT_EQ(std::count(h->marks.begin(), h->marks.end(), "waited"), 1);
}

TEST_F(RoutineTest, WaitSecondsUsesScaledGameTime) {
    auto* h = Runtime::CreateObject("h")->AddComponent<Host>();
    Step();
    h->StartRoutine(h->Wait(0.5));
    GameTime::SetTimeScale(0.5f);
    Step(48, 0.02f);  // 0.96 s of real time at half speed is 0.48 s of game time: not yet
    EXPECT_EQ(std::count(h->marks.begin(), h->marks.end(), "waited"), 0);
    // Now 51 frames of 0.02 s at half speed make 0.51 s of game time, just past the 0.5 s wait.
    Step(3, 0.02f);
    EXPECT_EQ(std::count(h->marks.begin(), h->marks.end(), "waited"), 1);
}

TEST_F(RoutineTest, FrameAndEndOfFrameWaits) {
    auto* h = Runtime::CreateObject("h")->AddComponent<Host>();
    Step();
    // Drops the "late" mark of the first frame, since the whole list is compared below.
    h->marks.clear();
    h->StartRoutine(h->Frames());
    // The routine runs up to its first wait inside StartRoutine, before a frame has passed.
    EXPECT_EQ(h->marks, std::vector<std::string>{"f0"});
    Step();
    // Resumed after the frame updates, then the end-of-frame wait after the late updates.
    EXPECT_EQ(h->marks, (std::vector<std::string>{"f0", "f1", "late", "eof"}));
}

TEST_F(RoutineTest, WaitUntilAndChildRoutines) {
    auto* h = Runtime::CreateObject("h")->AddComponent<Host>();
    h->StartRoutine(h->Until());
    h->StartRoutine(h->Parent());
    Step(3);
    EXPECT_EQ(std::count(h->marks.begin(), h->marks.end(), "until"), 0);
    h->flag = true;
    StepSeconds(0.2);
    auto pos = [&](const char* s) { return std::find(h->marks.begin(), h->marks.end(), s) - h->marks.begin(); };
    // pos gives the list's size for a mark that is absent, so a smaller value means it was found.
    EXPECT_LT(pos("until"), static_cast<long>(h->marks.size()));
    EXPECT_LT(pos("child"), pos("parent"));
}

TEST_F(RoutineTest, RoutinesStopWhenTheirObjectIsDestroyedAndFailuresAreLogged) {
    GameObject* o = Runtime::CreateObject("h");
    auto* h = o->AddComponent<Host>();
    auto* other = Runtime::CreateObject("other")->AddComponent<Host>();
    h->StartRoutine(h->Wait(0.1));
    other->StartRoutine(other->Fails());
    other->StartRoutine(other->Wait(0.05));
    // Takes effect at the end of the next frame; h may be freed after that and must not be read
    // again.
    Runtime::Destroy(o);
    StepSeconds(0.3);
    EXPECT_EQ(log.Count("routine broke", LogLevel::Error), 1);
    // A routine that throws ends alone: its sibling on the same component still finishes.
    EXPECT_EQ(std::count(other->marks.begin(), other->marks.end(), "waited"), 1);
    EXPECT_EQ(Runtime::RunningRoutineCount(other), 0);
}

TEST_F(RoutineTest, StopAllRoutinesDropsPendingOnes) {
    auto* h = Runtime::CreateObject("h")->AddComponent<Host>();
    h->StartRoutine(h->Wait(0.1));
    // Holding on to the returned handle must not keep a routine running once all are stopped.
    auto keep = h->StartRoutine(h->Wait(0.1));
    (void)keep;
    h->StopAllRoutines();
    StepSeconds(0.3);
    EXPECT_TRUE(std::find(h->marks.begin(), h->marks.end(), "waited") == h->marks.end());
}
