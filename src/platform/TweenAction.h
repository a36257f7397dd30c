#pragma once
// What a tween animates: reads its start value when the tween starts and writes the value for
// an eased progress. The tween manager owns the timing; actions only know their value.
#include "platform/Types.h"

namespace Engine {

/// A start value given to From(value); converted to the action's own value type.
struct TweenValue {
    enum class Kind { Float, Vec3, Color };
    Kind kind = Kind::Float;
    Vec4 v{0};
};

class TweenAction {
public:
    virtual ~TweenAction() = default;
    /// Reads the start value. Called once, when the tween first plays (after its delay), unless
    /// a From call has already fixed the start.
    virtual void Capture() = 0;
    /// Writes the value for eased progress `e` (may leave 0..1 for overshooting easings).
    virtual void Apply(float e) = 0;
    /// Swaps the ends: the tween plays from its end value back to the current value, which is
    /// applied at once. False when this kind of tween has no from form.
    virtual bool FromEnd() { return false; }
    /// Plays from `start` to the end value; `start` is applied at once.
    virtual bool FromValue(const TweenValue& /*start*/) { return false; }
    /// Punches and shakes carry their own motion curve and run on linear time by default.
    virtual bool UsesDefaultEase() const { return true; }
};

}  // namespace Engine
