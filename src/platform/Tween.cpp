/*
 * Resolves a tween handle to its slot in the current manager, then reads or changes that slot.
 * Each call looks the slot up afresh by manager id, index and generation, so a stale handle reads
 * as inactive with zero times, and its setters change nothing. Setters store settings that the
 * manager reads on later updates, while the From overloads also write the target at once.
 */
#include "platform/Tween.h"

#include "platform/KeyedCurve.h"
#include "platform/Log.h"
#include "platform/TweenManager.h"

namespace Engine {

// Id 0 marks an empty handle. Comparing ids turns away a handle kept from an earlier manager,
// whose index and generation could match an unrelated tween in the current one.
TweenManager* Tween::Manager() const {
    if (_manager == 0) return nullptr;
    TweenManager* m = TweenManager::Current();
    return m && m->_id == _manager ? m : nullptr;
}

namespace {
template <class F>
void ApplyFrom(TweenAction* action, F&& fn) {
    if (!action)
        Log::Warning("Tween: a sequence has no from form");
    else if (!fn(*action))
        Log::Warning("Tween: this kind of tween has no from form");
}
}  // namespace

template <class F>
void Tween::Edit(F&& fn) const {
    TweenManager* m = Manager();
    if (!m) return;
    if (auto* s = m->Resolve(_index, _generation)) fn(*m, *s);
}

bool Tween::IsActive() const {
    TweenManager* m = Manager();
    return m && m->Resolve(_index, _generation);
}

bool Tween::IsStarted() const {
    TweenManager* m = Manager();
    const auto* s = m ? m->Resolve(_index, _generation) : nullptr;
    return s && s->started;
}

float Tween::Duration() const {
    TweenManager* m = Manager();
    const auto* s = m ? m->Resolve(_index, _generation) : nullptr;
    return s ? s->duration : 0;
}

float Tween::Delay() const {
    TweenManager* m = Manager();
    const auto* s = m ? m->Resolve(_index, _generation) : nullptr;
    return s ? s->delay : 0;
}

Tween& Tween::SetEase(Ease ease) {
    Edit([&](TweenManager&, auto& s) {
        s.ease = ease;
        // Render prefers a curve over the ease, so a curve left here would hide the new ease.
        s.curve.reset();
    });
    return *this;
}

Tween& Tween::SetEase(const KeyedCurve& curve) {
    Edit([&](TweenManager&, auto& s) { s.curve = std::make_shared<const KeyedCurve>(curve); });
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    Edit([&](TweenManager&, auto& s) { s.unscaled = unscaled; });
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    Edit([&](TweenManager&, auto& s) {
        // Place has already folded the old delay into the member's timeline position, and a
        // sequence renders members by that position alone, so playback would ignore a delay stored
        // now.
        if (s.parent != TweenManager::kNone) {
            Log::Warning("Tween: set the delay before adding the tween to a sequence");
            return;
        }
        s.delay = seconds > 0 ? seconds : 0;
    });
    return *this;
}

Tween& Tween::From() {
    Edit([](TweenManager&, auto& s) { ApplyFrom(s.action.get(), [](TweenAction& a) { return a.FromEnd(); }); });
    return *this;
}

Tween& Tween::From(float start) {
    TweenValue v{TweenValue::Kind::Float, Vec4(start, 0, 0, 0)};
    Edit([&](TweenManager&, auto& s) { ApplyFrom(s.action.get(), [&](TweenAction& a) { return a.FromValue(v); }); });
    return *this;
}

Tween& Tween::From(Vec3 start) {
    TweenValue v{TweenValue::Kind::Vec3, Vec4(start, 0)};
    Edit([&](TweenManager&, auto& s) { ApplyFrom(s.action.get(), [&](TweenAction& a) { return a.FromValue(v); }); });
    return *this;
}

Tween& Tween::From(Color start) {
    TweenValue v{TweenValue::Kind::Color, Vec4(start.r, start.g, start.b, start.a)};
    Edit([&](TweenManager&, auto& s) { ApplyFrom(s.action.get(), [&](TweenAction& a) { return a.FromValue(v); }); });
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    Edit([&](TweenManager&, auto& s) { s.onComplete = std::move(fn); });
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    Edit([&](TweenManager&, auto& s) { s.onUpdate = std::move(fn); });
    return *this;
}

Tween& Tween::SetLink(std::weak_ptr<const char> life) {
    Edit([&](TweenManager&, auto& s) {
        s.link = std::move(life);
        // An empty weak_ptr counts as expired, so this flag is what keeps a tween without a link
        // from ending at once.
        s.linked = true;
    });
    return *this;
}

void Tween::Kill(bool complete) {
    TweenManager* m = Manager();
    // KillSlot and CompleteSlot take just an index, so the generation must be checked here or a
    // stale handle could end the slot's next tween.
    if (!m || !m->Resolve(_index, _generation)) return;
    if (complete)
        m->CompleteSlot(_index);
    else
        m->KillSlot(_index);
}

}  // namespace Engine
