/*
 * Checks the ready-made tweens kind by kind: moves, rotations, punches, shakes, and colour and
 * alpha through accessors. The tests step frames of known length and compare the object with
 * values worked out by hand or, for punches and shakes, watch the path for its limits and its
 * return to rest. Where a point halfway through a move, rotation or colour change is checked,
 * easing is set to linear, since the default curve would shift it. Shakes draw on Random, so the
 * seed is set before the tween is made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TestHarness.h"
#include "platform/TweenManager.h"
#include "platform/Tweens.h"

using namespace Engine;

namespace {

constexpr float kQuarter = 0.25f;

struct Paint : Component {
    Color color{1, 0, 0, 1};
    float groupAlpha = 1;
};

class TweensTest : public Testing::EngineTest {
protected:
    Transform& NewTransform(const char* name = "t") { return Runtime::CreateObject(name)->GetTransform(); }
};

void ExpectVecNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

TEST_F(TweensTest, WorldMovesGoThroughTheParentAndAxisMovesTouchOneAxis) {
    Transform& parent = NewTransform("parent");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalScale(Vec3(2));
    Transform& child = NewTransform("child");
    child.SetParent(&parent, false);
    // The parent sits at x 10 with scale 2, so world {20, 4, 0} is local {(20 - 10) / 2, 4 / 2, 0}
    // = {5, 2, 0}.
    Tweens::Move(child, {20, 4, 0}, 1).SetEase(Ease::Linear);
    Step(4, kQuarter);
    ExpectVecNear(child.Position(), {20, 4, 0});
    ExpectVecNear(child.LocalPosition(), {5, 2, 0});

    Tweens::MoveY(child, 0, 1).SetEase(Ease::Linear);
    Tweens::MoveLocalZ(child, 3, 1).SetEase(Ease::Linear);  // both axes run at once
    Step(2, kQuarter);
    // Halfway, world y is midway between 4 and 0, and local z is 1.5, which the parent's scale
    // turns into 3 in the world.
    ExpectVecNear(child.Position(), {20, 2, 3});
    Step(2, kQuarter);
    ExpectVecNear(child.LocalPosition(), {5, 0, 3});
}

TEST_F(TweensTest, RotationTakesTheShortestArcOrTurnsThroughEulerAngles) {
    Transform& t = NewTransform();
    // 270 degrees about y is reached the short way, through -45 at half time.
    Tweens::RotateLocal(t, Vec3(0, 270, 0), 1).SetEase(Ease::Linear);
    Step(2, kQuarter);
    Vec3 forward = t.LocalRotation() * Vec3(0, 0, 1);
    ExpectVecNear(forward, {-std::sqrt(0.5f), 0, std::sqrt(0.5f)});
    Step(2, kQuarter);
    ExpectVecNear(t.LocalRotation() * Vec3(0, 0, 1), {-1, 0, 0});

    // A full turn in Euler mode passes through 180 degrees and ends where it began.
    Transform& spin = NewTransform("spin");
    // Euler mode interpolates the angles themselves; as a rotation 360 degrees equals none, and
    // the shortest arc would not move at all.
    Tweens::RotateLocal(spin, Vec3(0, 0, 360), 1, RotateMode::Euler).SetEase(Ease::Linear);
    Step(2, kQuarter);
    ExpectVecNear(spin.LocalRotation() * Vec3(1, 0, 0), {-1, 0, 0});
    Step(2, kQuarter);
    ExpectVecNear(spin.LocalRotation() * Vec3(1, 0, 0), {1, 0, 0});

    // World rotation under a turned parent.
    Transform& parent = NewTransform("parent");
    parent.SetLocalEulerAngles({0, 90, 0});
    Transform& child = NewTransform("child");
    child.SetParent(&parent, false);
    // The target is the world identity (w comes first), so the child has to turn by -90 degrees
    // against its parent to face z again.
    Tweens::Rotate(child, Quat(1, 0, 0, 0), 0.5f);
    Step(2, kQuarter);
    ExpectVecNear(child.Rotation() * Vec3(0, 0, 1), {0, 0, 1});
}

TEST_F(TweensTest, PunchSwingsAroundTheStartAndComesBack) {
    struct Case {
        int vibrato;
        float elasticity;
        bool expectBackswing;
    };
    // No vibrato gives one bump, and no elasticity keeps the swings on the punch side, so neither
    // goes below the start; the third case does swing back.
    for (Case c : {Case{0, 1, false}, Case{10, 0, false}, Case{10, 1, true}}) {
        Transform& t = NewTransform();
        t.SetLocalScale(Vec3(2));
        Tweens::PunchScale(t, Vec3(1, 0.5f, 0), 1, c.vibrato, c.elasticity);
        float low = 2, high = 2;
        for (int i = 0; i < 1024; ++i) {
            // 1/1024 is exact in binary, so 1024 steps add up to exactly one second and the last
            // frame is the end.
            Step(1, 1.0f / 1024);
            low = std::min(low, t.LocalScale().x);
            high = std::max(high, t.LocalScale().x);
            EXPECT_FLOAT_EQ(t.LocalScale().z, 2);
            // One factor scales the whole punch vector, so y moves half as far as x, as 0.5 is to
            // 1.
            EXPECT_NEAR(t.LocalScale().y - 2, (t.LocalScale().x - 2) / 2, 1e-5f);
        }
        EXPECT_NEAR(high, 3, 0.01f) << c.vibrato;
        EXPECT_LE(high, 3 + 1e-5f);
        if (c.expectBackswing)
            EXPECT_LT(low, 1.5f) << c.vibrato;
        else
            EXPECT_GE(low, 2 - 1e-5f) << c.vibrato;
        EXPECT_EQ(t.LocalScale(), Vec3(2)) << c.vibrato;
    }
}

TEST_F(TweensTest, SingleBumpPunchPeaksAtHalfTime) {
    Transform& t = NewTransform();
    Tweens::PunchScale(t, Vec3(1), 1, 0, 1);
    Step(2, kQuarter);
    ExpectVecNear(t.LocalScale(), Vec3(2));
}

TEST_F(TweensTest, ShakesStayWithinStrengthAndComeBackToRest) {
    Random::Seed(7);
    Transform& t = NewTransform();
    t.SetLocalPosition({1, 2, 3});
    Tweens::ShakePosition(t, 1, Vec3(0.5f, 0.25f, 0), 20, 90, true);
    Transform& r = NewTransform("r");
    r.SetLocalEulerAngles({0, 0, 30});
    Tweens::ShakeRotation(r, 1, Vec3(0, 0, 20), 15, 0, false);
    float moved = 0;
    float turned = 0;
    for (int i = 0; i < 100; ++i) {
        Step(1, 0.01f);
        Vec3 d = t.LocalPosition() - Vec3(1, 2, 3);
        EXPECT_LE(std::abs(d.x), 0.5f + 1e-4f);
        EXPECT_LE(std::abs(d.y), 0.25f + 1e-4f);
        EXPECT_NEAR(d.z, 0, 1e-5f);
        moved = std::max(moved, glm::length(d));
        if (r.LocalRotation() != Quat(1, 0, 0, 0)) {
            // Rotation shakes only about z here: x and y axes of the object stay in the plane.
            Vec3 ax = r.LocalRotation() * Vec3(1, 0, 0);
            EXPECT_NEAR(ax.z, 0, 1e-4f);
            // The turned x axis lies in the xy plane, so its angle is the rotation about z: 30 at
            // rest, between 10 and 50 with a strength of 20.
            float angle = glm::degrees(std::atan2(ax.y, ax.x));
            EXPECT_LE(std::abs(angle - 30), 20 + 1e-2f);
            turned = std::max(turned, std::abs(angle - 30));
        }
    }
    // A hundred steps of 0.01 can fall short of one second by rounding; two more frames make sure
    // both shakes have ended.
    Step(2, 0.01f);
    EXPECT_GT(moved, 0.1f);
    EXPECT_GT(turned, 10);  // no fade-out: full-strength shakes throughout
    EXPECT_EQ(t.LocalPosition(), Vec3(1, 2, 3));
    ExpectVecNear(r.LocalEulerAngles(), {0, 0, 30}, 1e-3f);
}

TEST_F(TweensTest, ShakeWithoutRandomnessGoesBackAndForthOnOneLine) {
    Random::Seed(3);
    Transform& t = NewTransform();
    Tweens::ShakePosition(t, 1, 1.0f, 10, 0, true);
    Vec3 first(0);
    for (int i = 0; i < 40; ++i) {
        Step(1, 0.025f);
        Vec3 p = t.LocalPosition();
        // The first offset that is clearly off zero sets the line; offsets near zero have no
        // usable direction and are left out.
        if (glm::length(first) < 1e-3f) {
            first = p;
            continue;
        }
        if (glm::length(p) > 1e-3f) {
            // The cross product of parallel unit vectors is zero for either sign, so swings forth
            // and back both pass.
            EXPECT_LT(glm::length(glm::cross(glm::normalize(first), glm::normalize(p))), 1e-3f);
        }
    }
    // Without this the test would pass on a shake that never moved.
    EXPECT_GT(glm::length(first), 0);
}

TEST_F(TweensTest, ColourAndAlphaTweensUseTheOwnersAccessors) {
    Paint* p = Runtime::CreateObject("paint")->AddComponent<Paint>();
    Tweens::Color([p] { return p->color; }, [p](Color c) { p->color = c; }, Color{0, 1, 0, 1}, 1, p->LifeToken())
        .SetEase(Ease::Linear);
    Step(2, kQuarter);
    EXPECT_FLOAT_EQ(p->color.r, 0.5f);
    EXPECT_FLOAT_EQ(p->color.g, 0.5f);
    Step(2, kQuarter);
    EXPECT_EQ(p->color, (Color{0, 1, 0, 1}));

    // Alpha of a colour leaves red, green and blue to whoever else writes them.
    Tweens::ColorAlpha([p] { return p->color; }, [p](Color c) { p->color = c; }, 0, 1, p->LifeToken())
        .SetEase(Ease::Linear);
    Step(1, kQuarter);
    // Written by the test halfway through: the alpha tween has to read the current colour and
    // replace only its alpha, so this blue stays.
    p->color.b = 0.75f;
    Step(1, kQuarter);
    EXPECT_EQ(p->color, (Color{0, 1, 0.75f, 0.5f}));

    Tweens::Alpha([p] { return p->groupAlpha; }, [p](float a) { p->groupAlpha = a; }, 0, 0.5f, p->LifeToken())
        .From(0.0f)
        .SetEase(Ease::Linear)
        .SetDelay(0.25f);
    EXPECT_FLOAT_EQ(p->groupAlpha, 0);
    Tweens::Alpha([p] { return p->groupAlpha; }, [p](float a) { p->groupAlpha = a; }, 1, 0.5f, p->LifeToken());
    Step(4, kQuarter);
    EXPECT_FLOAT_EQ(p->color.a, 0);

    Runtime::Destroy(p);
    Tweens::Color([p] { return p->color; }, [p](Color c) { p->color = c; }, Color{}, 1, p->LifeToken());
    Step(4, kQuarter);  // p is freed: the tween must never call the accessors
    EXPECT_EQ(TweenManager::Instance().ActiveTweens(), 0);
}

TEST_F(TweensTest, FromColourAndVectorStarts) {
    Paint* p = Runtime::CreateObject("paint")->AddComponent<Paint>();
    Tweens::Color([p] { return p->color; }, [p](Color c) { p->color = c; }, Color{1, 1, 1, 1}, 1, p->LifeToken())
        .From(Color{0, 0, 0, 0})
        .SetEase(Ease::Linear);
    EXPECT_EQ(p->color, (Color{0, 0, 0, 0}));
    Step(2, kQuarter);
    EXPECT_EQ(p->color, (Color{0.5f, 0.5f, 0.5f, 0.5f}));

    Transform& t = NewTransform();
    // A vector given to From on a rotation is read as Euler angles: 90 degrees about y turns z
    // into x.
    Tweens::RotateLocal(t, Vec3(0), 1).From(Vec3(0, 90, 0)).SetEase(Ease::Linear);
    ExpectVecNear(t.LocalRotation() * Vec3(0, 0, 1), {1, 0, 0});
    Step(4, kQuarter);
    ExpectVecNear(t.LocalRotation() * Vec3(0, 0, 1), {0, 0, 1});
}
