/*
 * Plays scripted touches into a clipper wired to a digging controller and checks the polygon it
 * cuts and the dig points it hands on. Touches are written as world points, turned into screen
 * points by Screen, and take effect at the next Step. The terrain's corner sits at (-3, -3), so
 * the clipper's terrain-local values are the world values plus 3, while the controller's points
 * stay in world space.
 */
#include "terrain/RuntimeCircleClipper.h"

#include <gtest/gtest.h>

#include "input/InputManager.h"
#include "input/MaxDistanceSetter.h"
#include "platform/Camera.h"
#include "terrain/DiggingController.h"
#include "terrain/TerrainFixture.h"
#include "terrain/VectorEx.h"

using namespace Engine;
using Orvane::Maplewick::Digging::DiggingController;
using Orvane::Maplewick::Input::MaxDistanceSetter;

namespace {

class RuntimeCircleClipperTest : public TerrainTesting::TerrainTest {
protected:
    void SetUp() override {
        TerrainTest::SetUp();
        Testing::PlayedLevel().flags.isMovementFree = true;
        touches = std::make_shared<ScriptedInput>(ScriptedInput::Device::Touch);
        Runtime::SetInputSource(touches);

        GameObject* cam = Runtime::CreateObject("Main Camera");
        // Nothing here hands the camera to the clipper, yet the first test expects it to hold this
        // one; the tag marks it as the main camera.
        cam->SetTag(Camera::kMainCameraTag);
        cam->GetTransform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        Testing::PlayedLevel().input.Set(
            Runtime::CreateObject("input")->AddComponent<Orvane::Maplewick::Input::InputManager>());
        Testing::PlayedLevel().maxDistance.Set(
            Runtime::CreateObject("MaxDistanceSetter")->AddComponent<MaxDistanceSetter>(Testing::PlayedLevel()));

        terrain = MakeTerrain(6, 6, 1.0f, {-3, -3, 0});
        Runtime::BeginBatch();
        GameObject* root = Runtime::CreateObject("root");
        root->GetTransform().SetPosition({0, 0, 0});
        digging = root->AddComponent<DiggingController>(Testing::PlayedLevel());
        Testing::PlayedLevel().lastDug.Set(digging);
        clipper = Runtime::CreateObject("runtime clipper")->AddComponent<RuntimeCircleClipper>(Testing::PlayedLevel());
        // Set before the batch ends, so the clipper has its controller by the time the first Step
        // runs.
        clipper->diggingManager = digging;
        Runtime::EndBatch();
        Step();  // controllers start: the first hole at the root's start
    }
    // Projects a point on the z = 0 plane, where the terrain lies, so the clipper's way back from
    // the screen must land on the same world point.
    Vec2 Screen(Vec2 world) const {
        const Vec3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }

    std::shared_ptr<ScriptedInput> touches;
    Camera* camera = nullptr;
    DestructibleTerrain* terrain = nullptr;
    DiggingController* digging = nullptr;
    RuntimeCircleClipper* clipper = nullptr;
};

}  // namespace

TEST_F(RuntimeCircleClipperTest, TouchStartsAtTheDigPathAndMovesCutCapsules) {
    EXPECT_EQ(clipper->mainCamera, camera);
    EXPECT_FLOAT_EQ(clipper->CameraZPosition(), -10.0f);
    touches->Press(Now(), Screen({1.0f, 0.5f}));
    Step();
    EXPECT_TRUE(clipper->_isBegan);
    EXPECT_NEAR(clipper->currentTouchPoint.x, 4.0f, 1e-3f);  // terrain-local
    EXPECT_NEAR(clipper->currentTouchPoint.y, 3.5f, 1e-3f);
    // The circle is cut around the controller's second-last dig point (the start), not the touch.
    ASSERT_EQ(clipper->vertices.size(), 10u);
    // The first vertex lies straight above or below the centre, so its x is the centre's: 3.0 for
    // the start at world 0, where a circle around the touch would give 4.0.
    EXPECT_NEAR(VectorEx::ToVec2(clipper->vertices[0]).x, 3.0f, 1e-4f);
    EXPECT_EQ(Testing::PlayedLevel().maxDistance.Get()->selectedController, digging);

    // Neither the press nor this 0.05 move adds a dig point, so the controller still holds just
    // its start.
    touches->Move(Now(), Screen({1.05f, 0.5f}));  // shorter than 0.1: ignored
    Step();
    EXPECT_EQ(clipper->vertices.size(), 10u);
    EXPECT_EQ(digging->totalClipPoints.size(), 1u);

    touches->Move(Now(), Screen({1.6f, 0.5f}));
    Step();
    // The vertex count tells the shapes apart: 10 for a circle, 12 for a capsule.
    ASSERT_EQ(clipper->vertices.size(), 12u);  // capsule from the previous touch point
    EXPECT_NEAR(clipper->previousTouchPoint.x, 4.6f, 1e-3f);
    ASSERT_EQ(digging->totalClipPoints.size(), 2u);
    EXPECT_NEAR(digging->totalClipPoints.back().x, 1.6f, 1e-3f);  // world point offered
    // Block (4, 3) spans local x 4 to 5 and y 3 to 4, and the capsule runs through it from (4.0,
    // 3.5) to (4.6, 3.5).
    EXPECT_LT(FrontArea(*terrain->Block(4, 3)), 0.9);

    touches->Release(Now(), Screen({1.6f, 0.5f}));
    Step(2);
    EXPECT_FALSE(clipper->_isBegan);
    EXPECT_EQ(log.Count("", LogLevel::Error), 0);
}

TEST_F(RuntimeCircleClipperTest, ATouchFirstSeenMovingCutsACircleWhoseBoundsFollowTheCircle) {
    // Blocking the controller for the press means the first touch the clipper reacts to is already
    // a move, with no earlier touch point to draw a capsule from.
    digging->isMovementFree = false;  // the press goes by unseen
    touches->Press(Now(), Screen({1.0f, 0.5f}));
    Step();
    digging->isMovementFree = true;
    touches->Move(Now(), Screen({1.6f, 0.5f}));
    Step();
    ASSERT_TRUE(clipper->_isBegan);
    ASSERT_EQ(clipper->vertices.size(), 10u);  // a circle around the start, terrain-local (3, 3)
    // Radius 0.6 around (3, 3) gives 2.4 to 3.6 on both axes; bounds built around the touch at
    // (4.6, 3.5) would miss the circle.
    const ClipBounds b = clipper->GetBounds();
    EXPECT_NEAR(b.lowerPoint.x, 2.4f, 1e-4f);
    EXPECT_NEAR(b.lowerPoint.y, 2.4f, 1e-4f);
    EXPECT_NEAR(b.upperPoint.x, 3.6f, 1e-4f);
    EXPECT_NEAR(b.upperPoint.y, 3.6f, 1e-4f);
    // Far blocks are left alone, as for any circle cut.
    EXPECT_FALSE(clipper->CheckBlockOverlapping({5.5f, 5.5f}, 1.0f));
    // This block spans (3, 2) to (4, 3) and has the circle's centre as a corner, while the nearest
    // corner of the far one, (5, 5), is about 2.8 away.
    EXPECT_TRUE(clipper->CheckBlockOverlapping({3.5f, 2.5f}, 1.0f));
}

TEST_F(RuntimeCircleClipperTest, NothingHappensWhileMovementIsNotFree) {
    struct Case {
        bool global, controller;
    };
    // Each case turns off just one of the two flags, so either must be enough to block the touch.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        Testing::PlayedLevel().flags.isMovementFree = c.global;
        digging->isMovementFree = c.controller;
        touches->Press(Now(), Screen({1.0f, 0.5f}));
        Step();
        EXPECT_FALSE(clipper->_isBegan);
        // Ends the touch so that the next case begins with a fresh press.
        touches->Release(Now(), Screen({1.0f, 0.5f}));
        Step(2);
    }
    // The start hole was cut by the controller, so this clipper has built no polygon in either
    // case.
    EXPECT_TRUE(clipper->vertices.empty());
}
