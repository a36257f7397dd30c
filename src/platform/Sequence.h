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
    Sequence() = default;

    /// Places `t` at the end of the timeline (plus its delay).
    Sequence& Append(Tween t);
    /// Places `t` at the position of the member added last.
    Sequence& Join(Tween t);
    /// Places `t` at `position` (plus its delay).
    Sequence& Insert(float position, Tween t);
    /// Adds empty time at the end.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float position, std::function<void()> fn);

    Sequence& SetEase(Ease ease) {
        Tween::SetEase(ease);
        return *this;
    }
    Sequence& SetEase(const KeyedCurve& curve) {
        Tween::SetEase(curve);
        return *this;
    }
    Sequence& SetDelay(float seconds) {
        Tween::SetDelay(seconds);
        return *this;
    }
    Sequence& OnComplete(std::function<void()> fn) {
        Tween::OnComplete(std::move(fn));
        return *this;
    }
    Sequence& OnUpdate(std::function<void()> fn) {
        Tween::OnUpdate(std::move(fn));
        return *this;
    }
    Sequence& SetLink(std::weak_ptr<const char> life) {
        Tween::SetLink(std::move(life));
        return *this;
    }

private:
    friend class TweenManager;
    Sequence(uint32_t manager, uint32_t index, uint32_t generation) : Tween(manager, index, generation) {}
};

}  // namespace Engine
