#pragma once
// The rendering camera: a perspective view along its forward axis (+z with no rotation) onto the
// x-y plane, with screen (pixels, origin bottom-left), viewport (0..1) and world conversions.
// Screen x grows to the camera's right and y to its up, so with no rotation screen right is
// world +x and screen up is world +y.
#include "platform/Component.h"
#include "platform/Ray.h"
#include "platform/Types.h"

namespace Engine {

class Camera : public Component {
public:
    /// Vertical field of view: at kUsualDistance from the x-y plane a portrait 9:16 screen shows
    /// about 9 world units across (2 * 14 * tan 30 deg * 9/16 = 9.09).
    static constexpr float kDefaultFieldOfView = 60.0f;
    static constexpr float kUsualDistance = 14.0f;
    static constexpr const char* kMainCameraTag = "MainCamera";

    /// The active camera tagged "MainCamera", else the first active camera, else nullptr.
    static Camera* Main();

    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClip() const { return _near; }
    float FarClip() const { return _far; }
    void SetClipPlanes(float nearClip, float farClip) {
        _near = nearClip;
        _far = farClip;
    }
    /// Width over height of the screen.
    static float Aspect();

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    /// Projection * view: world to clip space, for the renderer.
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    /// World point to (screen x, screen y, distance in front of the camera along its forward).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// (screen x, screen y, distance along forward) to the world point.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    static Vec3 ScreenToViewportPoint(Vec3 screen);
    static Vec3 ViewportToScreenPoint(Vec3 viewport);
    /// From the camera's position through the screen point; the direction has unit length.
    Ray ScreenPointToRay(Vec2 screen) const;
    /// Size of the view (width, height) in world units at `distance` in front of the camera.
    Vec2 ViewSizeAt(float distance) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float _fieldOfView = kDefaultFieldOfView;
    float _near = 0.3f;
    float _far = 1000.0f;
};

}  // namespace Engine
