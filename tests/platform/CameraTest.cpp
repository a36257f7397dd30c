/*
 * Checks the camera's conversions between screen, viewport and world, the pick ray, and the lookup
 * of the main camera. Expected values rest on a 540 by 960 screen with its origin at the bottom
 * left, and on the z of a screen point being the depth in front of the camera. Most conversions
 * are tested against each other or against the view-projection matrix, so a change to one has to
 * keep the others in step.
 */
#include "platform/Camera.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "TestHarness.h"

using namespace Engine;

namespace {
class CameraTest : public Testing::EngineTest {
protected:
    // The tag is what separates this camera from the untagged one in the lookup test.
    Camera* MakeCamera(Vec3 pos, Vec3 euler = {0, 0, 0}) {
        auto* go = Runtime::CreateObject("Main Camera");
        go->SetTag(Camera::kMainCameraTag);
        go->GetTransform().SetPosition(pos);
        go->GetTransform().SetEulerAngles(euler);
        return go->AddComponent<Camera>();
    }
};

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

// The camera sits at minus the usual distance on z and converts at that same depth, so both points
// land on z = 0.
TEST_F(CameraTest, UsualDistanceShowsAboutNineUnitsAcrossThePortraitScreen) {
    auto* cam = MakeCamera({0, 0, -Camera::kUsualDistance});
    Vec3 left = cam->ScreenToWorldPoint({0, 480, Camera::kUsualDistance});
    Vec3 right = cam->ScreenToWorldPoint({540, 480, Camera::kUsualDistance});
    EXPECT_NEAR(right.x - left.x, 9.0f, 0.25f);
    EXPECT_NEAR(left.z, 0.0f, 1e-4f);  // lands on the x-y plane
    EXPECT_GT(right.x, left.x);        // screen right is world +x
}

TEST_F(CameraTest, ScreenWorldRoundTrips) {
    struct Case {
        Vec3 camPos;
        Vec3 euler;
        Vec3 screen;
    } cases[] = {
        {{0, 0, -14}, {0, 0, 0}, {270, 480, 14}},
        {{2, -3, -10}, {0, 0, 0}, {0, 0, 5}},
        {{1, 5, -20}, {10, -15, 30}, {500, 900, 1}},
        {{0, 0, -14}, {0, 0, 0}, {-100, 2000, 30}},  // off screen still converts
    };
    for (const auto& c : cases) {
        // Clears the previous case's camera, so each case runs with a single one.
        Runtime::Reset();
        auto* cam = MakeCamera(c.camPos, c.euler);
        Vec3 world = cam->ScreenToWorldPoint(c.screen);
        ExpectNear(cam->WorldToScreenPoint(world), c.screen, 2e-3f);
        Vec3 vp = cam->WorldToViewportPoint(world);
        ExpectNear(cam->ViewportToWorldPoint(vp), world, 1e-3f);
    }
}

TEST_F(CameraTest, ScreenCentreAndCornersMapWhereExpected) {
    auto* cam = MakeCamera({3, 4, -10});
    ExpectNear(cam->WorldToScreenPoint({3, 4, 0}), {270, 480, 10});
    Vec3 topRight = cam->ScreenToWorldPoint({540, 960, 10});
    // The full extent of the view at depth 10. The camera looks at its middle, so the top right
    // corner is half of it away from (3, 4).
    Vec2 size = cam->ViewSizeAt(10);
    ExpectNear(topRight, {3 + size.x / 2, 4 + size.y / 2, 0});
    // The matrix the renderer uses agrees with the conversions.
    Vec4 clip = cam->ViewProjection() * Vec4(topRight, 1);
    EXPECT_NEAR(clip.x / clip.w, 1.0f, 1e-4f);
    EXPECT_NEAR(clip.y / clip.w, 1.0f, 1e-4f);
}

TEST_F(CameraTest, ScreenRayStartsAtTheCameraAndPassesThroughThePoint) {
    auto* cam = MakeCamera({1, 2, -12}, {0, 20, 0});
    Vec2 screen{100, 700};
    Ray ray = cam->ScreenPointToRay(screen);
    ExpectNear(ray.origin, {1, 2, -12});
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    Vec3 far = cam->ScreenToWorldPoint({screen.x, screen.y, 25});
    // Depth is measured along the view axis, while GetPoint takes a distance along the slanted
    // ray. For a point off centre that distance exceeds 25, so it is computed from the two points.
    Vec3 along = ray.GetPoint(glm::length(far - ray.origin));
    ExpectNear(along, far, 1e-3f);
}

TEST_F(CameraTest, MainPrefersTheTaggedActiveCamera) {
    auto* other = Runtime::CreateObject("other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), other);
    auto* tagged = MakeCamera({0, 0, -1});
    EXPECT_EQ(Camera::Main(), tagged);
    tagged->GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), other);
    Runtime::Destroy(&other->GetGameObject());
    // Runs a frame after Destroy before the lookup is checked. The tagged camera still exists but
    // is inactive, so the answer is null.
    Step();
    EXPECT_EQ(Camera::Main(), nullptr);
    tagged->GetGameObject().SetActive(true);
    EXPECT_EQ(Camera::Main(), tagged);
    Runtime::Reset();  // everything goes: no stale camera may be handed out
    EXPECT_EQ(Camera::Main(), nullptr);
}
