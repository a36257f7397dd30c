/*
 * Checks how sequences place tweens, delays, gaps and callbacks on one timeline, and what becomes
 * of the members when a sequence is eased, nested, killed, completed or extended. Each test builds
 * a sequence, advances the clock by hand with Step, and compares the animated values with ones
 * worked out from the timeline. The tweens write either to the floats of a Values component or to
 * a Transform. Frame sizes matter: expected values are for exact moments, so changing a step count
 * or length moves the later checks too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TestHarness.h"
#include "platform/TweenManager.h"
#include "platform/Tweens.h"

using namespace Engine;

namespace {

// A quarter is exact in binary, so summed frames land on member boundaries without rounding drift.
constexpr float kQuarter = 0.25f;

// Plain floats to animate. Being a component, it supplies the life token that Lin hands to its
// tweens.
struct Values : Component {
    float a = 0, b = 0, c = 0, d = 0;
};

class SequenceTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        v = Runtime::CreateObject("values")->AddComponent<Values>();
    }
    // Linear easing makes the expected value simply target times elapsed share: 0.25 s into a 0.5
    // s tween to 1 gives 0.5.
    Tween Lin(float* value, float to, float duration) {
        return Tweens::Float(value, to, duration, v->LifeToken()).SetEase(Ease::Linear);
    }
    Values* v = nullptr;
};

}  // namespace

TEST_F(SequenceTest, AppendJoinAndInsertPlaceMembersOnTheTimeline) {
    Sequence s = Tweens::NewSequence();
    s.Append(Lin(&v->a, 1, 1));            // 0 .. 1
    s.Append(Lin(&v->b, 1, 0.5f));         // 1 .. 1.5
    s.Join(Lin(&v->c, 1, 1));              // 1 .. 2, with the member added last
    s.Insert(0.25f, Lin(&v->d, 1, 0.5f));  // 0.25 .. 0.75
    // The duration is the latest end, not the sum: c ends at 2, after b at 1.5, and the inserted d
    // adds nothing.
    EXPECT_FLOAT_EQ(s.Duration(), 2);

    struct Expect {
        float a, b, c, d;
    };
    // Row i is the state at (i + 1) * 0.25 s. At 1.25, b has run 0.25 of its 0.5 s and shows 0.5,
    // while c has run 0.25 of 1 s and shows 0.25.
    const Expect frames[] = {
        {0.25f, 0, 0, 0},     // 0.25
        {0.5f, 0, 0, 0.5f},   // 0.5
        {0.75f, 0, 0, 1},     // 0.75
        {1, 0, 0, 1},         // 1.0
        {1, 0.5f, 0.25f, 1},  // 1.25
        {1, 1, 0.5f, 1},      // 1.5
        {1, 1, 0.75f, 1},     // 1.75
        {1, 1, 1, 1},         // 2.0
    };
    for (size_t i = 0; i < std::size(frames); ++i) {
        Step(1, kQuarter);
        EXPECT_FLOAT_EQ(v->a, frames[i].a) << "frame " << i;
        EXPECT_FLOAT_EQ(v->b, frames[i].b) << "frame " << i;
        EXPECT_FLOAT_EQ(v->c, frames[i].c) << "frame " << i;
        EXPECT_FLOAT_EQ(v->d, frames[i].d) << "frame " << i;
    }
    // The sequence ends within the frame that reaches its duration, with no extra step needed.
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, MemberDelaysShiftTheirPlaceAndIntervalsAndCallbacksKeepTime) {
    std::vector<std::string> events;
    Sequence s = Tweens::NewSequence();
    s.Append(Lin(&v->a, 1, 0.5f).SetDelay(0.25f).OnComplete([&] { events.push_back("a"); }));  // 0.25 .. 0.75
    s.AppendInterval(0.5f);                                                                    // .. 1.25
    s.AppendCallback([&] { events.push_back("cb"); });                                         // at 1.25
    // Placed by absolute time, so it runs first although it was added after the others.
    s.InsertCallback(0.5f, [&] { events.push_back("early"); });
    s.OnComplete([&] { events.push_back("done"); });
    // Delay 0.25, move 0.5 and interval 0.5 add up to 1.25; callbacks take no time.
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
    Step(1, kQuarter);
    EXPECT_FLOAT_EQ(v->a, 0);
    Step(1, kQuarter);
    EXPECT_FLOAT_EQ(v->a, 0.5f);
    EXPECT_EQ(events, std::vector<std::string>({"early"}));
    Step(2, kQuarter);
    EXPECT_EQ(events, std::vector<std::string>({"early", "a"}));
    Step(1, kQuarter);
    // The last callback sits exactly on the end of the timeline and must still run, before the
    // sequence's own completion.
    EXPECT_EQ(events, std::vector<std::string>({"early", "a", "cb", "done"}));
}

TEST_F(SequenceTest, SequenceEasingRemapsItsOwnTimeline) {
    // Two 1 s members under in-quad over 2 s: timeline position = 2 (r / 2)^2 = r^2 / 2 at real time r.
    int firstDone = 0;
    Sequence s = Tweens::NewSequence();
    // Append returns the sequence, so the final SetEase bends the whole timeline while both
    // members stay linear within it.
    s.Append(Lin(&v->a, 1, 1).OnComplete([&] { ++firstDone; })).Append(Lin(&v->b, 1, 1)).SetEase(Ease::InQuad);
    Step(4, kQuarter);  // r = 1: position 0.5
    EXPECT_FLOAT_EQ(v->a, 0.5f);
    EXPECT_FLOAT_EQ(v->b, 0);
    Step(1, kQuarter);  // r = 1.25: position 0.78125
    EXPECT_FLOAT_EQ(v->a, 0.78125f);
    // Without the sequence ease, a would have finished at r = 1. Position 1 is reached only at r =
    // sqrt(2), about 1.414, so completion falls in the next frame.
    EXPECT_EQ(firstDone, 0);
    Step(1, kQuarter);  // r = 1.5: position 1.125
    EXPECT_FLOAT_EQ(v->a, 1);
    EXPECT_EQ(firstDone, 1);
    EXPECT_FLOAT_EQ(v->b, 0.125f);
    Step(2, kQuarter);
    EXPECT_FLOAT_EQ(v->b, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, MemberInsideAnEasedSequenceFinishesAtTheMappedRealTime) {
    // A 0.75 s move with a 0.1 s scale inserted at 0.5, the whole sequence in-cubic: the scale ends
    // at timeline 0.6, that is real time 0.75 * (0.6 / 0.75)^(1/3) = 0.6962 s.
    Transform& coin = Runtime::CreateObject("coin")->GetTransform();
    // Negative means the scale has not completed yet.
    double scaledAt = -1;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::Move(coin, {3, 6, 0}, 0.75f).SetEase(Ease::Linear));
    s.Insert(0.5f, Tweens::Scale(coin, 0, 0.1f).OnComplete([&] { scaledAt = Now(); }));
    s.SetEase(Ease::InCubic);
    double start = Now();
    // The cap of 300 frames, 1.5 s or twice the duration, ends the loop even if the sequence never
    // finishes.
    for (int i = 0; i < 300 && s.IsActive(); ++i) {
        Step(1, 0.005f);
        if (Now() - start < 0.69) {
            EXPECT_LT(scaledAt, 0) << "at " << Now() - start;
        }
    }
    ASSERT_GE(scaledAt, 0);
    // Completion is seen on the first frame past the exact time, here about 0.700, so the
    // tolerance is slightly more than one 0.005 s frame.
    EXPECT_NEAR(scaledAt - start, 0.6962, 0.006);
    EXPECT_EQ(coin.LocalScale(), Vec3(0));
    EXPECT_NEAR(coin.Position().y, 6, 1e-5f);
}

TEST_F(SequenceTest, AMemberStartsFromTheValueReachedWhenItsPlaceComes) {
    Transform& t = Runtime::CreateObject("t")->GetTransform();
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::MoveLocalX(t, 1, 0.5f).SetEase(Ease::Linear));
    // Overlaps the first move from 0.25 to 0.5 on the same coordinate.
    s.Insert(0.25f, Tweens::MoveLocalX(t, 10, 0.5f).SetEase(Ease::Linear));
    Step(1, 0.125f);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 0.25f);
    Step(1, 0.125f);  // 0.25: the second move starts here, from 0.5
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 0.5f);
    Step(2, 0.125f);  // 0.5: the first ends at 1, the second (added later) wins
    // Half of the way from 0.5 to 10 is 5.25. A start value read when the sequence was built would
    // be 0 and give 5.
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 0.5f + 9.5f * 0.5f);
    Step(2, 0.125f);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 10);
}

TEST_F(SequenceTest, FinishedMembersDoNotUndoLaterOnesAddedBeforeThem) {
    Transform& t = Runtime::CreateObject("t")->GetTransform();
    Sequence s = Tweens::NewSequence();
    s.Insert(0.5f, Tweens::Scale(t, 20, 0.5f).SetEase(Ease::Linear));  // later on the timeline, added first
    s.Insert(0, Tweens::Scale(t, 40, 0.25f).SetEase(Ease::Linear));
    Step(1, kQuarter);
    EXPECT_EQ(t.LocalScale(), Vec3(40));
    // Now at 0.75, halfway from 40 to 20. The finished member was added last, so if it kept
    // writing its 40 it would override the running one.
    Step(2, kQuarter);
    EXPECT_EQ(t.LocalScale(), Vec3(30));
    Step(1, kQuarter);
    EXPECT_EQ(t.LocalScale(), Vec3(20));
}

TEST_F(SequenceTest, FromMembersShowTheirStartWhenTheSequenceIsBuilt) {
    Transform& title = Runtime::CreateObject("title")->GetTransform();
    Transform& box = Runtime::CreateObject("box")->GetTransform();
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::Scale(title, 1, 0.5f).From(0.5f).SetEase(Ease::Linear));
    s.Append(Tweens::Scale(box, 1, 0.5f).From(0.5f).SetEase(Ease::Linear));
    // From writes the start value at once, even for box, whose turn comes only at 0.5 s.
    EXPECT_EQ(title.LocalScale(), Vec3(0.5f));
    EXPECT_EQ(box.LocalScale(), Vec3(0.5f));
    Step(1, kQuarter);
    EXPECT_EQ(title.LocalScale(), Vec3(0.75f));
    EXPECT_EQ(box.LocalScale(), Vec3(0.5f));
    Step(3, kQuarter);
    EXPECT_EQ(box.LocalScale(), Vec3(1));
}

TEST_F(SequenceTest, AnEmptySequenceWaitsForItsFirstMember) {
    Sequence s = Tweens::NewSequence();
    // Two seconds pass with nothing to play. They must not count towards the timeline, or the
    // member added next would jump straight to its end.
    Step(8, kQuarter);
    EXPECT_TRUE(s.IsActive());
    s.Append(Lin(&v->a, 1, 1));
    Step(2, kQuarter);
    EXPECT_FLOAT_EQ(v->a, 0.5f);
    Step(2, kQuarter);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, SequenceDelayAndNestedSequences) {
    Sequence inner = Tweens::NewSequence();
    inner.Append(Lin(&v->b, 1, 0.5f)).Append(Lin(&v->c, 1, 0.5f));
    Sequence outer = Tweens::NewSequence();
    outer.Append(Lin(&v->a, 1, 0.5f)).Append(inner).SetDelay(0.5f);
    // The sequence's own delay is left out of its duration, unlike a member's delay: 0.5 for a
    // plus 1 for inner.
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    Step(2, kQuarter);
    // The 0.5 s delay is only just used up, so the timeline is still at 0.
    EXPECT_FLOAT_EQ(v->a, 0);
    Step(3, kQuarter);  // outer at 0.75: inner at 0.25
    EXPECT_FLOAT_EQ(v->a, 1);
    EXPECT_FLOAT_EQ(v->b, 0.5f);
    Step(3, kQuarter);  // outer at 1.5: done
    EXPECT_FLOAT_EQ(v->c, 1);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, KillingASequenceKillsItsMembersWhereTheyAre) {
    int callbacks = 0;
    Sequence s = Tweens::NewSequence();
    Tween member = Lin(&v->a, 1, 1).OnComplete([&] { ++callbacks; });
    s.Append(member).OnComplete([&] { ++callbacks; });
    Step(1, kQuarter);
    s.Kill();
    EXPECT_FALSE(member.IsActive());
    // Enough time for the member to have finished, had it still been running.
    Step(4, kQuarter);
    EXPECT_FLOAT_EQ(v->a, 0.25f);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(SequenceTest, CompletingASequenceRunsEveryMemberToItsEnd) {
    std::vector<std::string> events;
    Sequence s = Tweens::NewSequence();
    s.Append(Lin(&v->a, 1, 1).OnComplete([&] { events.push_back("a"); }))
        .AppendCallback([&] { events.push_back("cb"); })
        .Append(Lin(&v->b, 2, 1).SetDelay(1))
        .OnComplete([&] { events.push_back("done"); });
    Step(1, kQuarter);
    // Everything left runs inside this call, without a further Step: b's delay is skipped and the
    // callbacks still fire in timeline order.
    s.Complete();
    EXPECT_FLOAT_EQ(v->a, 1);
    EXPECT_FLOAT_EQ(v->b, 2);
    EXPECT_EQ(events, std::vector<std::string>({"a", "cb", "done"}));
}

TEST_F(SequenceTest, AMemberWhoseTargetDiesDropsOutAndTheRestPlays) {
    GameObject* doomed = Runtime::CreateObject("doomed");
    Transform* dt = &doomed->GetTransform();
    int doomedDone = 0, done = 0;
    Sequence s = Tweens::NewSequence();
    // dt points into the doomed object, so this callback must not run once that object is
    // destroyed.
    s.Append(Tweens::MoveLocalX(*dt, 5, 1).OnComplete([&, dt] { doomedDone += dt->LocalPosition().x > 0; }));
    s.Join(Lin(&v->a, 1, 1));
    s.OnComplete([&] { ++done; });
    Step(1, kQuarter);
    Runtime::Destroy(doomed);
    // Goes on to 1.5 s, past the end at 1 s, to show that the lost member neither blocks nor
    // cancels the sequence's completion.
    Step(5, kQuarter);
    EXPECT_EQ(doomedDone, 0);
    EXPECT_FLOAT_EQ(v->a, 1);
    EXPECT_EQ(done, 1);
}

TEST_F(SequenceTest, RefusesMembersThatAreTakenDeadOrItself) {
    Sequence first = Tweens::NewSequence();
    Sequence second = Tweens::NewSequence();
    Tween t = Lin(&v->a, 1, 1);
    first.Append(t);
    // The refusal must leave t with its first owner, which is why a still reaches 1 further down.
    second.Append(t);
    EXPECT_TRUE(log.Contains("already belongs to a sequence"));
    second.Append(second);
    first.Append(first);
    EXPECT_EQ(log.Count("cannot contain itself"), 2);
    Tween dead = Lin(&v->b, 1, 1);
    dead.Kill();
    second.Append(dead);
    EXPECT_TRUE(log.Contains("no longer active"));
    second.Append(Tween{});
    // Still 0, so none of the refused tweens, nor the empty handle, took up room on the timeline.
    EXPECT_FLOAT_EQ(second.Duration(), 0);
    Step(4, kQuarter);
    EXPECT_FLOAT_EQ(v->a, 1);
    // A sequence inside another cannot take the outer one in turn.
    Sequence outer = Tweens::NewSequence();
    Sequence inner = Tweens::NewSequence();
    outer.Append(inner);
    // Accepting this would close a loop of two sequences, each holding the other. The log count is
    // cumulative, hence 3.
    inner.Append(outer);
    EXPECT_EQ(log.Count("cannot contain itself"), 3);
}

TEST_F(SequenceTest, CallbacksMayExtendTheSequenceWhileItPlays) {
    Sequence s = Tweens::NewSequence();
    // The callback sits at the current end, 0.5, and adds b at 0.5 .. 1. The sequence must
    // therefore look for its end after running callbacks, or it would finish before b plays. The
    // lambda holds s by reference, so s has to outlive the steps.
    s.Append(Lin(&v->a, 1, 0.5f)).AppendCallback([&] { s.Append(Lin(&v->b, 1, 0.5f)); });
    Step(2, kQuarter);
    EXPECT_FLOAT_EQ(v->a, 1);
    EXPECT_TRUE(s.IsActive());
    EXPECT_FLOAT_EQ(s.Duration(), 1);
    Step(2, kQuarter);
    EXPECT_FLOAT_EQ(v->b, 1);
    EXPECT_FALSE(s.IsActive());
}
