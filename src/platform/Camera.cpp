/*
 * Builds the camera's matrices and converts points between world, viewport and screen. The screen
 * conversions go through the viewport ones, and both directions use the same field of view and
 * aspect, so they undo each other for points in front of the camera. Enabled cameras enter a
 * registry, which Main searches.
 */
#include "platform/Camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Screen.h"

namespace Engine {

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* c : ComponentRegistry<Camera>::Live()) {
        if (c->GetGameObject().CompareTag(kMainCameraTag)) return c;
        if (!first) first = c;
    }
    return first;
}

void Camera::OnEnable() {
    ComponentRegistry<Camera>::Add(this);
}

void Camera::OnDisable() {
    ComponentRegistry<Camera>::Remove(this);
}

float Camera::Aspect() {
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

// Built from position and rotation only, so a scale on the camera's object does not distort the
// view.
Mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    Mat4 world = glm::translate(Mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::inverse(world);
}

Mat4 Camera::ProjectionMatrix() const {
    // Left-handed, matching a camera that looks along +z, with clip depth from -1 to 1.
    return glm::perspectiveLH_NO(glm::radians(_fieldOfView), Aspect(), _near, _far);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec4 view = ViewMatrix() * Vec4(world, 1.0f);
    float depth = view.z;
    float tanHalf = std::tan(glm::radians(_fieldOfView) * 0.5f);
    // Dividing by the depth; a point on the camera plane has no screen position, keep it finite.
    float z = std::abs(depth) < 1e-6f ? (depth < 0 ? -1e-6f : 1e-6f) : depth;
    float nx = view.x / (z * tanHalf * Aspect());
    float ny = view.y / (z * tanHalf);
    // The depth is returned unadjusted. It is negative behind the camera, where x and y come out
    // mirrored, so callers that care must check its sign.
    return {(nx + 1.0f) * 0.5f, (ny + 1.0f) * 0.5f, depth};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    float tanHalf = std::tan(glm::radians(_fieldOfView) * 0.5f);
    float nx = viewport.x * 2.0f - 1.0f;
    float ny = viewport.y * 2.0f - 1.0f;
    // The distance is measured along the forward axis, not along the line to the point; at 0 every
    // viewport point gives the camera's position.
    float d = viewport.z;
    Vec3 local{nx * tanHalf * Aspect() * d, ny * tanHalf * d, d};
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * local;
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) {
    return {screen.x / static_cast<float>(Screen::Width()), screen.y / static_cast<float>(Screen::Height()), screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) {
    return {viewport.x * static_cast<float>(Screen::Width()), viewport.y * static_cast<float>(Screen::Height()),
            viewport.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    Vec3 origin = GetTransform().Position();
    // Any positive distance gives the same direction; 0 would leave a zero vector that cannot be
    // normalised.
    Vec3 through = ScreenToWorldPoint({screen.x, screen.y, 1.0f});
    return {origin, glm::normalize(through - origin)};
}

Vec2 Camera::ViewSizeAt(float distance) const {
    // At distance 10 with a 60 degree view the height is 2 * 10 * 0.577 = 11.55, and a 9:16 screen
    // is 6.5 wide.
    float h = 2.0f * distance * std::tan(glm::radians(_fieldOfView) * 0.5f);
    return {h * Aspect(), h};
}

}  // namespace Engine
