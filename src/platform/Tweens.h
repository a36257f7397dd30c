#pragma once
// Shorthands that create tweens on the running tween manager. Transform tweens are bound to
// their object's life; value tweens take the life token of whatever owns the value, so a
// material, a UI group or a component field can be animated without the manager knowing it.
#include <functional>
#include <memory>

#include "platform/Sequence.h"
#include "platform/Tween.h"
#include "platform/Types.h"

namespace Engine {

class Transform;

/// How a rotation tween turns: along the shortest arc to the target orientation, or by
/// interpolating Euler angles (which can turn more than a full circle).
enum class RotateMode { Shortest, Euler };

class Tweens {
public:
    // Positions.
    /// Moves the world position to `to`.
    static Tween Move(Transform& t, Vec3 to, float duration);
    /// Moves the local position to `to`.
    static Tween MoveLocal(Transform& t, Vec3 to, float duration);
    /// Moves the world x to `to`.
    static Tween MoveX(Transform& t, float to, float duration);
    /// Moves the world y to `to`.
    static Tween MoveY(Transform& t, float to, float duration);
    /// Moves the world z to `to`.
    static Tween MoveZ(Transform& t, float to, float duration);
    /// Moves the local x to `to`.
    static Tween MoveLocalX(Transform& t, float to, float duration);
    /// Moves the local y to `to`.
    static Tween MoveLocalY(Transform& t, float to, float duration);
    /// Moves the local z to `to`.
    static Tween MoveLocalZ(Transform& t, float to, float duration);

    // Local scale.
    /// Scales the local scale to `to`.
    static Tween Scale(Transform& t, Vec3 to, float duration);
    /// Scales the local scale to `uniform` on every axis.
    static Tween Scale(Transform& t, float uniform, float duration);
    /// Swings the local scale by `punch` and back to where it started. `vibrato`: oscillations
    /// per second; `elasticity` 0..1: how far the backswings go, relative to the punch.
    static Tween PunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

    // Rotations (Euler angles in degrees).
    /// Turns the world rotation to Euler angles in degrees.
    static Tween Rotate(Transform& t, Vec3 eulerDegrees, float duration, RotateMode mode = RotateMode::Shortest);
    /// Turns the world rotation to `to` along the shortest arc.
    static Tween Rotate(Transform& t, Quat to, float duration);
    /// Turns the local rotation to Euler angles in degrees.
    static Tween RotateLocal(Transform& t, Vec3 eulerDegrees, float duration, RotateMode mode = RotateMode::Shortest);
    /// Turns the local rotation to `to` along the shortest arc.
    static Tween RotateLocal(Transform& t, Quat to, float duration);

    /// Shakes the local position around its start and comes back to rest. `vibrato`: shakes
    /// per second; `randomness` 0..180: how far each shake may turn away from the reverse of
    /// the previous one (0 shakes back and forth along one line); `fadeOut` weakens the shakes
    /// towards the end.
    static Tween ShakePosition(Transform& t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                               bool fadeOut = true);
    /// ShakePosition with the same strength on every axis.
    static Tween ShakePosition(Transform& t, float duration, float strength, int vibrato = 10, float randomness = 90,
                               bool fadeOut = true);
    /// Shakes the local rotation by up to `strength` degrees per axis, as ShakePosition.
    static Tween ShakeRotation(Transform& t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                               bool fadeOut = true);
    /// ShakeRotation with the same strength on every axis.
    static Tween ShakeRotation(Transform& t, float duration, float strength, int vibrato = 10, float randomness = 90,
                               bool fadeOut = true);

    // Values owned elsewhere; the tween ends quietly once `life` expires.
    /// Animates the float at `value` to `to`.
    static Tween Float(float* value, float to, float duration, std::weak_ptr<const char> life);
    /// Animates a float read by `get` and written by `set`.
    static Tween Float(std::function<float()> get, std::function<void(float)> set, float to, float duration,
                       std::weak_ptr<const char> life);
    /// For values that outlive every tween (statics, the manager's own helpers).
    static Tween Float(std::function<float()> get, std::function<void(float)> set, float to, float duration);
    /// Animates a vector read by `get` and written by `set`.
    static Tween Vector(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration,
                        std::weak_ptr<const char> life);
    /// Animates a colour read by `get` and written by `set`.
    static Tween Color(std::function<Engine::Color()> get, std::function<void(Engine::Color)> set, Engine::Color to,
                       float duration, std::weak_ptr<const char> life);
    /// A plain alpha value (a UI group's alpha, a shader's alpha property).
    static Tween Alpha(std::function<float()> get, std::function<void(float)> set, float to, float duration,
                       std::weak_ptr<const char> life);
    /// The alpha of a colour; red, green and blue are read back each frame and left alone.
    static Tween ColorAlpha(std::function<Engine::Color()> get, std::function<void(Engine::Color)> set, float to,
                            float duration, std::weak_ptr<const char> life);

    /// A new, empty sequence.
    static Sequence NewSequence();
    /// TweenManager::KillAll on the running manager.
    static void KillAll(bool complete = false);
    /// TweenManager::SetCapacity on the running manager.
    static void SetCapacity(int tweeners, int sequences);
};

}  // namespace Engine
