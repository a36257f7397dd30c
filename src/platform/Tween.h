#pragma once
// A handle to a running tween (or sequence). Handles are cheap values: copying one does not
// copy the tween, and a handle to a tween that has finished or been killed is inert (every call
// on it does nothing and IsActive() is false).
//
// Configure a tween right after creating it: easing, delay, From, callbacks, and only then add
// it to a sequence (a sequence places it by its delay when it is added).
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Easing.h"
#include "platform/Types.h"

namespace Engine {

class KeyedCurve;
class TweenManager;

class Tween {
public:
    /// A handle to nothing (inert).
    Tween() = default;

    /// Whether the tween is still alive (playing or waiting out its delay).
    bool IsActive() const;
    /// Same as IsActive.
    explicit operator bool() const { return IsActive(); }
    /// True once the tween has passed its delay and read its start value.
    bool IsStarted() const;
    /// Length of the animation without the delay (a sequence: the length of its timeline).
    float Duration() const;
    /// Seconds the tween waits before it starts.
    float Delay() const;

    /// Eases the progress with a Penner function.
    Tween& SetEase(Ease ease);
    /// Eases by a curve evaluated at the linear progress 0..1.
    Tween& SetEase(const KeyedCurve& curve);
    /// Waits this many seconds before starting.
    Tween& SetDelay(float seconds);
    /// Plays from the given end value back to the current value; applied at once.
    Tween& From();
    /// Plays from `start` to the end value; `start` is applied at once, even during a delay.
    Tween& From(float start);
    /// Plays from `start` (a vector tween) to the end value; applied at once.
    Tween& From(Vec3 start);
    /// Plays from `start` (a colour tween) to the end value; applied at once.
    Tween& From(Color start);
    /// Called once when the tween reaches its end (not when killed without completing).
    Tween& OnComplete(std::function<void()> fn);
    /// Called every frame the tween plays (not during its delay).
    Tween& OnUpdate(std::function<void()> fn);
    /// With `unscaled`, plays on real time, so it runs on while the time scale is 0 (a paused
    /// game's panels). Set it on the tween itself, not on a sequence's children.
    Tween& SetUpdate(bool unscaled);
    /// Ends the tween quietly when `life` expires, in addition to its target's own life.
    Tween& SetLink(std::weak_ptr<const char> life);

    /// Stops the tween. With `complete` it first jumps to its end value and calls OnComplete.
    void Kill(bool complete = false);
    /// Jumps to the end value and completes (same as Kill(true)).
    void Complete() { Kill(true); }

    friend bool operator==(const Tween&, const Tween&) = default;

protected:
    friend class TweenManager;
    friend class Sequence;
    Tween(uint32_t manager, uint32_t index, uint32_t generation)
        : _manager(manager), _index(index), _generation(generation) {}
    TweenManager* Manager() const;
    /// Runs fn(manager, slot) when this handle still names an alive tween.
    template <class F>
    void Edit(F&& fn) const;

    uint32_t _manager = 0;
    uint32_t _index = 0;
    uint32_t _generation = 0;
};

}  // namespace Engine
