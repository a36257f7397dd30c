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

namespace {
struct Timed : Component {
    std::vector<std::pair<std::string, long long>> woke;  // name and frame
    Routine After(std::string name, double seconds, int times = 1) {
        for (int i = 0; i < times; ++i) {
            co_await WaitSeconds(seconds);
            woke.emplace_back(name, GameTime::FrameCount());
        }
    }
};
}  // namespace

// Timed waits sit in a queue by time: each resumes in the first frame its time has come, those
// due in the same frame in the order they were started (not the order of their times), a stopped
// one never, and one that waits again goes back into the queue.
TEST_F(RoutineTest, TimedWaitsResumeWhenDueInStartOrder) {
    auto* t = Runtime::CreateObject("t")->AddComponent<Timed>();
    Step();  // frame 1; 0.1 s steps follow
    const struct {
        const char* name;
        double seconds;
        int times;
    } starts[] = {
        {"late-a", 0.35, 1}, {"soon", 0.15, 1}, {"late-b", 0.32, 1}, {"stopped", 0.15, 1}, {"twice", 0.18, 2}};
    std::vector<RoutineHandle> handles;
    for (const auto& s : starts) handles.push_back(t->StartRoutine(t->After(s.name, s.seconds, s.times)));
    t->StopRoutine(handles[3]);
    Step(6, 0.1f);  // frames 2..7, 0.1 s apart: the starts were made at frame 1
    const std::vector<std::pair<std::string, long long>> expected = {
        {"soon", 3},    // 0.2 s after the starts
        {"twice", 3},   // 0.2 s
        {"late-a", 5},  // 0.4 s, started before late-b, which is due in the same frame
        {"late-b", 5},  // 0.4 s
        {"twice", 5},   // its second wait began at 0.2 s
    };
    EXPECT_EQ(t->woke, expected);
    EXPECT_EQ(Runtime::RunningRoutineCount(t), 0);
}
