/*
 * Checks the tween manager over simulated frames: timing, easing, delays, start values, killing,
 * object lifetime, pooling and callbacks. A typical test builds a tween on a Holder or a
 * Transform, moves time on with Step and compares the written value with one worked out by hand.
 * Setters chained after the factory call take effect before the first frame, as frames run only in
 * Step. The manager is reached through Instance(), and Runtime::Reset replaces it, so handles
 * taken before a reset go dead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "TestHarness.h"
#include "platform/KeyedCurve.h"
#include "platform/TweenManager.h"
#include "platform/Tweens.h"

using namespace Engine;

namespace {

// Steps of a quarter second keep the clock exact in binary floating point.
constexpr float kQuarter = 0.25f;

// The tweens write to value through a raw pointer, so the component's own LifeToken has to go with
// it: that is what ends the tween once the holder is destroyed.
struct Holder : Component {
    float value = 0;
};

class TweenManagerTest : public Testing::EngineTest {
protected:
    Transform& NewTransform(const char* name = "t") { return Runtime::CreateObject(name)->GetTransform(); }
    Holder* NewHolder() { return Runtime::CreateObject("holder")->AddComponent<Holder>(); }
    // Sets linear easing because the default is out-quad; a linear tween makes the expected values
    // plain fractions of the time, such as 0.25 after a quarter of a second.
    Tween FloatTween(Holder* h, float to, float duration) {
        return Tweens::Float(&h->value, to, duration, h->LifeToken()).SetEase(Ease::Linear);
    }
};

}  // namespace

TEST_F(TweenManagerTest, LinearTweenFollowsGameTimeAndCompletesOnce) {
    Transform& t = NewTransform();
    int completed = 0;
    Tween tw = Tweens::MoveLocal(t, {8, 0, -4}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    EXPECT_FLOAT_EQ(tw.Duration(), 1);
    Step(1, kQuarter);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 2);
    EXPECT_FLOAT_EQ(t.LocalPosition().z, -1);
    Step(2, kQuarter);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 6);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(tw.IsActive());
    Step(1, kQuarter);
    // The last frame has to land on the target itself, so this compares without a tolerance.
    EXPECT_EQ(t.LocalPosition(), Vec3(8, 0, -4));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tw.IsActive());
    Step(4, kQuarter);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenManagerTest, EasingShapesTheProgress) {
    Holder* h = NewHolder();
    Tweens::Float(&h->value, 2, 1, h->LifeToken()).SetEase(Ease::OutCubic);
    Step(2, kQuarter);
    EXPECT_FLOAT_EQ(h->value, 2 * 0.875f);

    // Without an easing the default one applies (out-quad: 0.75 at half time).
    Holder* d = NewHolder();
    Tweens::Float(&d->value, 1, 1, d->LifeToken());
    Step(2, kQuarter);
    EXPECT_FLOAT_EQ(d->value, 0.75f);
}

TEST_F(TweenManagerTest, OutBackOvershootsTheEndAndSettlesOnIt) {
    Holder* h = NewHolder();
    Tweens::Float(&h->value, 10, 1, h->LifeToken()).SetEase(Ease::OutBack);
    float peak = 0;
    for (int i = 0; i < 70; ++i) {
        Step();
        peak = std::max(peak, h->value);
    }
    // The usual back curve overshoots by about a tenth of the distance, here about 1 beyond 10, so
    // the peak must fall just under 11.
    EXPECT_GT(peak, 10.9f);
    EXPECT_LT(peak, 11.0f);
    EXPECT_FLOAT_EQ(h->value, 10);
}

TEST_F(TweenManagerTest, CurveEasingEvaluatesAtTheLinearProgress) {
    Holder* h = NewHolder();
    // Two keys with flat tangents give the smoothstep 3t^2 - 2t^3: at t = 0.25 that is 0.1875 -
    // 0.03125 = 0.15625, times 10 is 1.5625. At half time it is 0.5, hence 5.
    KeyedCurve smooth{{0, 0, 0, 0}, {1, 1, 0, 0}};
    Tweens::Float(&h->value, 10, 1, h->LifeToken()).SetEase(smooth);
    Step(1, kQuarter);
    EXPECT_FLOAT_EQ(h->value, 1.5625f);
    Step(1, kQuarter);
    EXPECT_FLOAT_EQ(h->value, 5);
}

TEST_F(TweenManagerTest, ScaledTimeDrivesTweens) {
    Holder* h = NewHolder();
    FloatTween(h, 1, 1);
    // The scale changes after the tween was made, so it has to be applied frame by frame and not
    // fixed at creation.
    GameTime::SetTimeScale(0.5f);
    Step(2, kQuarter);  // 0.5 s real is 0.25 s of game time
    EXPECT_FLOAT_EQ(h->value, 0.25f);
    GameTime::SetTimeScale(0);
    Step(4, kQuarter);
    EXPECT_FLOAT_EQ(h->value, 0.25f);
}

TEST_F(TweenManagerTest, AnUnscaledTweenAndItsDelayRunOnRealTime) {
    Holder* paused = NewHolder();
    Holder* real = NewHolder();
    FloatTween(paused, 1, 1);
    // SetUpdate(true) must cover the delay as well: with game time at a standstill, a delay
    // counted in it would never run out.
    FloatTween(real, 1, 1).SetDelay(0.25f).SetUpdate(true);
    GameTime::SetTimeScale(0);
    Step(3, kQuarter);  // a quarter of delay, then half the tween
    EXPECT_FLOAT_EQ(real->value, 0.5f);
    EXPECT_FLOAT_EQ(paused->value, 0.0f);
}

TEST_F(TweenManagerTest, DelayHoldsTheTweenAndItStartsFromTheValueReachedAfterIt) {
    Holder* h = NewHolder();
    int updates = 0;
    Tween tw = FloatTween(h, 1, 1).SetDelay(0.5f).OnUpdate([&] { ++updates; });
    EXPECT_FLOAT_EQ(tw.Delay(), 0.5f);
    Step(1, kQuarter);
    EXPECT_FALSE(tw.IsStarted());
    EXPECT_EQ(updates, 0);
    h->value = 0.5f;    // someone else moves the value during the delay
    Step(1, kQuarter);  // the delay is over: the tween starts from 0.5
    EXPECT_TRUE(tw.IsStarted());
    EXPECT_FLOAT_EQ(h->value, 0.5f);
    Step(1, kQuarter);
    EXPECT_FLOAT_EQ(h->value, 0.5f + 0.5f * 0.25f);
    Step(3, kQuarter);
    EXPECT_FLOAT_EQ(h->value, 1);
    // One update on the frame that ends the delay, with no progress yet, and four for the second
    // of play.
    EXPECT_EQ(updates, 5);
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenManagerTest, FromValueIsAppliedAtOnceEvenDuringADelay) {
    Transform& t = NewTransform();
    // The from value is written when From is called, before any frame, so the object does not show
    // its old scale while the delay runs. Play then covers 0.5 to 1, with 0.75 halfway.
    Tweens::Scale(t, 1, 1).From(0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    EXPECT_EQ(t.LocalScale(), Vec3(0.5f));
    Step(2, kQuarter);
    EXPECT_EQ(t.LocalScale(), Vec3(0.5f));
    Step(2, kQuarter);
    EXPECT_EQ(t.LocalScale(), Vec3(0.75f));
    Step(2, kQuarter);
    EXPECT_EQ(t.LocalScale(), Vec3(1));
}

TEST_F(TweenManagerTest, FromWithoutValuePlaysFromTheEndBackToTheCurrentValue) {
    Transform& t = NewTransform();
    t.SetLocalPosition({5, 1, 0});
    // From() without a value swaps the ends: x jumps to 1 at once and travels back to the 5 it
    // had, passing 3 at half time. y and z are not touched.
    Tweens::MoveLocalX(t, 1, 1).From().SetEase(Ease::Linear);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 1);
    Step(2, kQuarter);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 3);
    Step(2, kQuarter);
    EXPECT_EQ(t.LocalPosition(), Vec3(5, 1, 0));
}

TEST_F(TweenManagerTest, FromOfTheWrongKindIsRefusedAndLogged) {
    Holder* h = NewHolder();
    h->value = 0.25f;
    // A colour cannot start a float tween: the call is logged, the value stays at 0.25 and the
    // tween stays active.
    Tween tw = FloatTween(h, 1, 1).From(Color{1, 0, 0, 1});
    EXPECT_FLOAT_EQ(h->value, 0.25f);
    EXPECT_TRUE(log.Contains("no from form"));
    EXPECT_TRUE(tw.IsActive());
    Tweens::PunchScale(NewTransform(), Vec3(1), 1).From(2.0f);
    EXPECT_EQ(log.Count("no from form"), 2);
}

TEST_F(TweenManagerTest, ZeroOrNegativeDurationEndsOnTheFirstFrame) {
    // NaN is in the list because an ordered comparison with it is false, so a plain duration <= 0
    // test would let it through.
    for (float duration : {0.0f, -1.0f, std::nanf("")}) {
        Holder* h = NewHolder();
        int done = 0;
        FloatTween(h, 3, duration).OnComplete([&] { ++done; });
        Step(1, kQuarter);
        EXPECT_FLOAT_EQ(h->value, 3) << duration;
        EXPECT_EQ(done, 1) << duration;
    }
}

TEST_F(TweenManagerTest, KillLeavesTheValueAndSkipsTheCallbackUnlessAskedToComplete) {
    Holder* a = NewHolder();
    Holder* b = NewHolder();
    int doneA = 0, doneB = 0;
    Tween ta = FloatTween(a, 1, 1).OnComplete([&] { ++doneA; });
    Tween tb = FloatTween(b, 1, 1).OnComplete([&] { ++doneB; });
    Step(1, kQuarter);
    ta.Kill();
    // Kill(true) acts inside the call: b is at its end value and its callback has run before
    // another frame passes.
    tb.Kill(true);
    EXPECT_FLOAT_EQ(a->value, 0.25f);
    EXPECT_FLOAT_EQ(b->value, 1);
    EXPECT_EQ(doneA, 0);
    EXPECT_EQ(doneB, 1);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FALSE(tb.IsActive());
    Step(4, kQuarter);
    EXPECT_FLOAT_EQ(a->value, 0.25f);
    EXPECT_EQ(doneB, 1);
}

TEST_F(TweenManagerTest, KillAllStopsEveryTweenAndSequenceWithoutCallbacks) {
    Holder* a = NewHolder();
    Holder* b = NewHolder();
    Transform& t = NewTransform();
    int callbacks = 0;
    FloatTween(a, 1, 1).OnComplete([&] { ++callbacks; });
    Sequence s = Tweens::NewSequence();
    s.Append(FloatTween(b, 1, 1).OnComplete([&] { ++callbacks; }));
    s.AppendCallback([&] { ++callbacks; }).OnComplete([&] { ++callbacks; });
    // After the two frames below this has waited 0.25 s and played 0.25 s, so y stops at a quarter
    // of 4, which is 1.
    Tweens::MoveLocalY(t, 4, 1).SetEase(Ease::Linear).SetDelay(0.25f);
    Step(2, kQuarter);
    TweenManager& m = TweenManager::Instance();
    // The tween inside the sequence is counted too: a, b and t make three.
    EXPECT_EQ(m.ActiveTweens(), 3);
    EXPECT_EQ(m.ActiveSequences(), 1);

    Tweens::KillAll();
    EXPECT_EQ(m.ActiveTweens(), 0);
    EXPECT_EQ(m.ActiveSequences(), 0);
    Step(8, kQuarter);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FLOAT_EQ(a->value, 0.5f);
    EXPECT_FLOAT_EQ(b->value, 0.5f);
    EXPECT_FLOAT_EQ(t.LocalPosition().y, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenManagerTest, KillAllWithCompleteJumpsToTheEndsAndRunsCallbacks) {
    Holder* a = NewHolder();
    Holder* b = NewHolder();
    int callbacks = 0;
    // Still waiting when KillAll(true) comes, 0.25 s into a 3 s delay; completing it skips the
    // rest of the delay and goes to the end value.
    FloatTween(a, 1, 1).SetDelay(3).OnComplete([&] { ++callbacks; });
    Sequence s = Tweens::NewSequence();
    s.Append(FloatTween(b, 2, 1)).AppendCallback([&] { ++callbacks; }).OnComplete([&] { ++callbacks; });
    Step(1, kQuarter);
    TweenManager::Instance().KillAll(true);
    EXPECT_FLOAT_EQ(a->value, 1);
    EXPECT_FLOAT_EQ(b->value, 2);
    // One from a's tween, one from the callback appended to the sequence and one from the
    // sequence's own OnComplete.
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(TweenManager::Instance().ActiveTweens(), 0);
}

TEST_F(TweenManagerTest, DestroyedTargetEndsTheTweenQuietly) {
    GameObject* obj = Runtime::CreateObject("target");
    Transform* t = &obj->GetTransform();
    int updates = 0, completed = 0;
    // The callbacks read the target: if they ran after it was freed, the sanitizer would say so.
    Tween tw = Tweens::MoveLocal(*t, {1, 1, 1}, 1)
                   .OnUpdate([&, t] { updates += t->LocalPosition().x >= 0 ? 1 : 0; })
                   .OnComplete([&, t] { completed += t->LocalPosition().x > 0 ? 1 : 0; });
    Holder* h = NewHolder();
    Tween field = FloatTween(h, 1, 1).OnComplete([&, h] { completed += h->value > 0 ? 1 : 0; });
    Step(1, kQuarter);
    EXPECT_EQ(updates, 1);
    Runtime::Destroy(obj);
    Runtime::Destroy(h);
    Step(1, kQuarter);  // destroyed at the end of this frame
    Step(8, kQuarter);
    // The second update comes from the frame in which the target was still waiting to be
    // destroyed.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_FALSE(field.IsActive());
    EXPECT_EQ(TweenManager::Instance().ActiveTweens(), 0);
    // Killing or completing the dead handles is harmless.
    tw.Kill(true);
    field.Complete();
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenManagerTest, LinkedLifeEndsATweenWhoseCallbackBelongsToAnotherObject) {
    Holder* owner = NewHolder();
    Transform& t = NewTransform();
    bool called = false;
    // The scaled transform lives on, but the callback reads owner; the link ties the tween to
    // owner's life so that the callback cannot run after owner is freed.
    Tween tw =
        Tweens::Scale(t, 2, 1).SetLink(owner->LifeToken()).OnComplete([owner, &called] { called = owner->value == 0; });
    Step(1, kQuarter);
    Runtime::Destroy(owner);
    Step(6, kQuarter);
    EXPECT_FALSE(called);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_LT(t.LocalScale().x, 2);
}

TEST_F(TweenManagerTest, CapacityGrowsWhenMoreTweensAreAliveThanItsSize) {
    TweenManager& m = TweenManager::Instance();
    m.SetCapacity(1250, 50);
    EXPECT_EQ(m.TweenerCapacity(), 1250);
    EXPECT_EQ(m.SequenceCapacity(), 50);

    Runtime::Reset();  // a fresh manager with small room
    TweenManager& small = TweenManager::Instance();
    small.SetCapacity(1, 1);
    // The loops below count from the capacities read back, not from the 1 asked for, so they
    // overflow whatever size the manager settled on.
    int tweeners = small.TweenerCapacity();
    int sequences = small.SequenceCapacity();
    std::vector<Holder*> holders;
    int done = 0;
    for (int i = 0; i < tweeners + 3; ++i) {
        holders.push_back(NewHolder());
        FloatTween(holders.back(), 1, 1).OnComplete([&] { ++done; });
    }
    for (int i = 0; i < sequences + 2; ++i) Tweens::NewSequence().AppendInterval(0.5f).OnComplete([&] { ++done; });
    EXPECT_GT(small.TweenerCapacity(), tweeners);
    EXPECT_GT(small.SequenceCapacity(), sequences);
    EXPECT_TRUE(log.Contains("Tween capacity raised"));
    EXPECT_EQ(small.ActiveTweens(), tweeners + 3);
    Step(4, kQuarter);
    EXPECT_EQ(done, tweeners + 3 + sequences + 2);
    for (Holder* h : holders) EXPECT_FLOAT_EQ(h->value, 1);
}

TEST_F(TweenManagerTest, AStaleHandleDoesNotReachTheTweenThatReusedItsSlot) {
    Holder* a = NewHolder();
    Holder* b = NewHolder();
    Tween old = FloatTween(a, 1, 0.25f);
    Step(2, kQuarter);  // finished and its slot returned to the pool
    Tween fresh = FloatTween(b, 1, 1);
    old.Kill();
    // Setters on a stale handle must be ignored as well. Had the delay of 5 reached the new tween,
    // b would not be at 1 after a second.
    old.SetDelay(5).OnComplete([] { FAIL() << "stale handle reached a new tween"; });
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(fresh.IsActive());
    Step(4, kQuarter);
    EXPECT_FLOAT_EQ(b->value, 1);
}

TEST_F(TweenManagerTest, HandlesOutliveTheManager) {
    Holder* h = NewHolder();
    Tween tw = FloatTween(h, 1, 1);
    Runtime::Reset();
    EXPECT_FALSE(tw.IsActive());
    tw.Kill(true);  // no manager of that life any more: nothing happens
    Tween none;
    EXPECT_FALSE(none.IsActive());
    none.SetEase(Ease::InQuad).Kill();
}

TEST_F(TweenManagerTest, CallbacksMayStartAndKillTweensWhileTheManagerRuns) {
    Holder* a = NewHolder();
    Holder* c = NewHolder();
    // Sized up front: the tweens keep pointers to the elements, and a vector that grew would move
    // them.
    std::vector<float> started(400, 0.0f);
    Tween victim = FloatTween(c, 1, 1);
    FloatTween(a, 1, 0.25f).OnComplete([&] {
        victim.Kill();
        // Enough new tweens to grow the pool while the manager is iterating it.
        for (float& f : started) Tweens::Float(&f, 1, 0.5f, a->LifeToken()).SetEase(Ease::Linear);
    });
    Step(1, kQuarter);
    EXPECT_FLOAT_EQ(a->value, 1);
    EXPECT_FALSE(victim.IsActive());
    // The victim had its quarter of a second in this frame before the callback killed it.
    EXPECT_FLOAT_EQ(c->value, 0.25f);
    EXPECT_FLOAT_EQ(started.back(), 0);  // started by a callback: plays from the next frame
    Step(1, kQuarter);
    for (float f : started) EXPECT_FLOAT_EQ(f, 0.5f);
    Step(1, kQuarter);
    for (float f : started) EXPECT_FLOAT_EQ(f, 1);
    EXPECT_EQ(TweenManager::Instance().ActiveTweens(), 0);
}

TEST_F(TweenManagerTest, AThrowingCallbackIsLoggedAndDoesNotStopOthers) {
    Holder* a = NewHolder();
    Holder* b = NewHolder();
    FloatTween(a, 1, 0.25f).OnComplete([] { throw std::runtime_error("broken callback"); });
    FloatTween(b, 1, 0.5f);
    Step(2, kQuarter);
    EXPECT_TRUE(log.Contains("broken callback"));
    EXPECT_FLOAT_EQ(b->value, 1);
}
