#pragma once
// A timeline of tweens and callbacks played as one tween. Positions are seconds on the
// sequence's own timeline; an easing set on the sequence remaps that whole timeline (each
// member keeps its own easing inside it).
//
// An empty sequence waits: its clock starts with the first member, so a sequence created early
// and filled later plays its members from the start.
#include "platform/Tween.h"

namespace Engine {

class Sequence : public Tween {
public:
    /// A handle to nothing (inert); make sequences with Tweens::NewSequence.
    Sequence() = default;

    /// Places `t` at the end of the timeline (plus its delay).
    Sequence& Append(Tween t);
    /// Places `t` at the position of the member added last.
    Sequence& Join(Tween t);
    /// Places `t` at `position` (plus its delay).
    Sequence& Insert(float position, Tween t);
    /// Adds empty time at the end.
    Sequence& AppendInterval(float seconds);
    /// Calls `fn` at the end of the timeline as it is now.
    Sequence& AppendCallback(std::function<void()> fn);
    /// Calls `fn` at `position` on the timeline.
    Sequence& InsertCallback(float position, std::function<void()> fn);

    /// Remaps the whole timeline with a Penner function.
    Sequence& SetEase(Ease ease) {
        Tween::SetEase(ease);
        return *this;
    }
    /// Remaps the whole timeline with a curve.
    Sequence& SetEase(const KeyedCurve& curve) {
        Tween::SetEase(curve);
        return *this;
    }
    /// Waits this many seconds before the timeline starts.
    Sequence& SetDelay(float seconds) {
        Tween::SetDelay(seconds);
        return *this;
    }
    /// Called once when the timeline ends.
    Sequence& OnComplete(std::function<void()> fn) {
        Tween::OnComplete(std::move(fn));
        return *this;
    }
    /// Called every frame the timeline plays.
    Sequence& OnUpdate(std::function<void()> fn) {
        Tween::OnUpdate(std::move(fn));
        return *this;
    }
    /// Ends the sequence quietly when `life` expires.
    Sequence& SetLink(std::weak_ptr<const char> life) {
        Tween::SetLink(std::move(life));
        return *this;
    }

private:
    friend class TweenManager;
    Sequence(uint32_t manager, uint32_t index, uint32_t generation) : Tween(manager, index, generation) {}
};

}  // namespace Engine
