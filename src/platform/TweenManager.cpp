/*
 * Plays tweens and sequences held in a pool of reusable slots. Create and CreateSequence take a
 * slot through Allocate; Update then advances the clock of each top-level slot and hands it to
 * Render, which writes the value or, for a sequence, renders its members by their place on the
 * timeline. KillSlot only marks and queues a slot; Recycle resets it later, once the busy count is
 * 0, so a slot is not reused while an update or callback is still working on it. Resetting raises
 * the generation, which makes old handles stale.
 */
#include "platform/TweenManager.h"

#include "platform/GameTime.h"
#include "platform/GuardCall.h"

#include <algorithm>
#include <fmt/format.h>

#include "platform/Log.h"
#include "platform/Runtime.h"

namespace Engine {

namespace {
uint32_t g_nextManagerId = 1;
}

TweenManager::TweenManager() : _id(g_nextManagerId++) {
    SetCapacity(_tweenerCapacity, _sequenceCapacity);
}

TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Instance() {
    return Runtime::System<TweenManager>();
}
TweenManager* TweenManager::Current() {
    return Runtime::GetSystem<TweenManager>();
}

void TweenManager::SetCapacity(int tweeners, int sequences) {
    _tweenerCapacity = std::max(_tweenerCapacity, tweeners);
    _sequenceCapacity = std::max(_sequenceCapacity, sequences);
    size_t want = static_cast<size_t>(_tweenerCapacity) + static_cast<size_t>(_sequenceCapacity);
    while (_slots.size() < want) {
        _free.push_back(static_cast<uint32_t>(_slots.size()));
        _slots.emplace_back();
    }
    _top.reserve(want);
    _killed.reserve(want);
}

void TweenManager::GrowIfNeeded(bool sequence) {
    int alive = sequence ? _aliveSequences : _aliveTweens;
    int cap = sequence ? _sequenceCapacity : _tweenerCapacity;
    if (alive < cap) return;
    // Only the kind that ran out doubles: with the default sizes, the 201st live tween raises 200
    // to 400 and leaves sequences at 50.
    int tweeners = sequence ? _tweenerCapacity : _tweenerCapacity * 2;
    int sequences = sequence ? _sequenceCapacity * 2 : _sequenceCapacity;
    SetCapacity(tweeners, sequences);
    Log::Warning(
        fmt::format("Tween capacity raised to {} tweeners and {} sequences", _tweenerCapacity, _sequenceCapacity));
}

uint32_t TweenManager::Allocate(bool sequence) {
    Recycle();
    GrowIfNeeded(sequence);
    uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        // Slots killed during an update no longer count as alive but are not yet free, so the free
        // list can run dry below capacity; one extra slot is then added.
        index = static_cast<uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    Slot& s = _slots[index];
    s.state = SlotState::Alive;
    s.isSequence = sequence;
    s.ease = sequence ? Ease::Linear : _defaultEase;
    (sequence ? _aliveSequences : _aliveTweens)++;
    _top.push_back(index);
    return index;
}

Tween TweenManager::Create(std::unique_ptr<TweenAction> action, float duration, std::weak_ptr<const char> life,
                           bool bound) {
    uint32_t index = Allocate(false);
    Slot& s = _slots[index];
    if (!action->UsesDefaultEase()) s.ease = Ease::Linear;
    s.action = std::move(action);
    s.duration = duration > 0 ? duration : 0;  // NaN and negative durations finish at once
    s.life = std::move(life);
    s.bound = bound;
    return Tween(_id, index, s.generation);
}

Sequence TweenManager::CreateSequence() {
    uint32_t index = Allocate(true);
    return Sequence(_id, index, _slots[index].generation);
}

TweenManager::Slot* TweenManager::Resolve(uint32_t index, uint32_t generation) {
    if (index >= _slots.size()) return nullptr;
    Slot& s = _slots[index];
    // A killed slot keeps its generation until Recycle, so the state has to be checked as well.
    if (s.generation != generation || s.state != SlotState::Alive) return nullptr;
    return &s;
}

const TweenManager::Slot* TweenManager::Resolve(uint32_t index, uint32_t generation) const {
    return const_cast<TweenManager*>(this)->Resolve(index, generation);
}

bool TweenManager::TargetGone(const Slot& s) const {
    return (s.bound && s.life.expired()) || (s.linked && s.link.expired());
}

// `fn` is taken by value so that a callback may replace its own handler or grow the entry list
// without destroying the function being run; the busy count holds off Recycle meanwhile.
void TweenManager::Call(std::function<void()> fn, const char* what) {
    if (!fn) return;
    ++_busy;
    GuardCall(what, fn);
    --_busy;
}

TweenManager::Progress TweenManager::Render(uint32_t index, float time) {
    Slot* s = &_slots[index];
    if (s->state != SlotState::Alive) return Progress::Dead;
    if (TargetGone(*s)) {
        KillSlot(index);
        return Progress::Dead;
    }
    float u = s->duration > 0 ? std::clamp(time / s->duration, 0.0f, 1.0f) : 1.0f;
    float e = s->curve ? s->curve->Evaluate(u) : Easing::Evaluate(s->ease, u);
    if (!s->isSequence) {
        if (!s->started) {
            s->started = true;
            s->action->Capture();
        }
        s->action->Apply(e);
    } else {
        s->started = true;
        // At the end the position is the full duration whatever the ease or curve yields, so the
        // last members are not left short. Example: at 1 s of a linear 4 s sequence, `at` is 1 and
        // a member placed at 0.75 is rendered at 0.25 s.
        float at = u >= 1 ? s->duration : std::clamp(e * s->duration, 0.0f, s->duration);
        // Members run in the order they were added, so a later member wins on a shared value.
        // Callbacks may add members or kill this sequence: re-read by index each step.
        for (size_t i = 0; i < _slots[index].entries.size(); ++i) {
            if (_slots[index].state != SlotState::Alive) return Progress::Dead;
            Entry& en = _slots[index].entries[i];
            // Entries are in the order added, not sorted by time, so later ones must still be
            // looked at.
            if (at < en.at) continue;
            if (en.child != kNone) {
                const Slot* c = Resolve(en.child, en.childGeneration);
                // A finished member is left alone so it cannot undo later members' work.
                if (c && !(c->completeFired && at - en.at >= c->duration)) Render(en.child, at - en.at);
            } else if (!en.fired) {
                // Set before the call so that a nested render of this sequence from within the
                // callback does not run it again.
                en.fired = true;
                Call(en.callback, "Sequence callback");
            }
        }
        s = &_slots[index];
        if (s->state != SlotState::Alive) return Progress::Dead;
        // A callback may have lengthened the timeline.
        if (s->duration > 0) u = std::clamp(time / s->duration, 0.0f, 1.0f);
    }
    if (s->onUpdate) Call(s->onUpdate, "Tween OnUpdate");
    if (s->state != SlotState::Alive) return Progress::Dead;
    if (u >= 1) {
        if (!s->completeFired) {
            // Set first so that completing the tween from its own callback does not call it twice.
            s->completeFired = true;
            Call(s->onComplete, "Tween OnComplete");
        }
        return Progress::Finished;
    }
    return Progress::Running;
}

void TweenManager::Update(float dt) {
    // The negated test also catches NaN, which would otherwise stick in the elapsed times.
    if (!(dt >= 0)) dt = 0;
    ++_busy;
    const size_t n = _top.size();  // tweens made during this pass start next frame
    for (size_t i = 0; i < n; ++i) {
        uint32_t index = _top[i];
        Slot& s = _slots[index];
        if (s.state != SlotState::Alive || s.parent != kNone) continue;
        if (s.isSequence && s.entries.empty() && s.duration <= 0) continue;  // empty: waits
        if (TargetGone(s)) {
            KillSlot(index);
            continue;
        }
        s.elapsed += s.unscaled ? GameTime::UnscaledDeltaTime() : dt;
        // Time past the delay carries over: with a 0.5 s delay and 0.52 s elapsed, Render gets
        // 0.02 s.
        if (s.elapsed < s.delay) continue;
        try {
            if (Render(index, s.elapsed - s.delay) == Progress::Finished) KillSlot(index);
        } catch (const std::exception& e) {
            // A throwing tween is dropped so it cannot fail again each frame, and the loop goes on
            // with the others.
            Log::Error(fmt::format("Tween failed: {}", e.what()));
            KillSlot(index);
        }
    }
    --_busy;
    Recycle();
}

void TweenManager::KillSlot(uint32_t index) {
    Slot& s = _slots[index];
    if (s.state != SlotState::Alive) return;
    s.state = SlotState::Killed;
    _topStale = true;
    (s.isSequence ? _aliveSequences : _aliveTweens)--;
    _killed.push_back(index);
    if (s.isSequence) {
        for (size_t i = 0; i < _slots[index].entries.size(); ++i) {
            const Entry& en = _slots[index].entries[i];
            if (en.child != kNone && Resolve(en.child, en.childGeneration)) KillSlot(en.child);
        }
    }
}

void TweenManager::CompleteSlot(uint32_t index) {
    Slot& s = _slots[index];
    if (s.state != SlotState::Alive) return;
    ++_busy;
    // Rendering at the full duration skips any delay left and leads to OnComplete if that has not
    // run. The KillSlot below does nothing if a callback already killed the tween.
    Render(index, s.duration);
    --_busy;
    KillSlot(index);
}

void TweenManager::KillAll(bool complete) {
    if (complete) {
        ++_busy;
        const size_t n = _top.size();  // tweens started by completion callbacks are only killed
        for (size_t i = 0; i < n; ++i) {
            uint32_t index = _top[i];
            if (_slots[index].state == SlotState::Alive && _slots[index].parent == kNone) CompleteSlot(index);
        }
        --_busy;
    }
    for (uint32_t i = 0; i < _slots.size(); ++i) KillSlot(i);
    Recycle();
}

void TweenManager::Recycle() {
    if (_busy > 0) return;
    if (!_killed.empty()) {
        for (uint32_t index : _killed) {
            Slot& s = _slots[index];
            // The raised generation outlives the reset, so a handle made with generation 1 no
            // longer matches the slot at 2.
            uint32_t generation = s.generation + 1;
            s = Slot{};
            s.generation = generation;
            _free.push_back(index);
        }
        _killed.clear();
    }
    if (!_topStale) return;
    _topStale = false;
    auto dead = [this](uint32_t index) {
        const Slot& s = _slots[index];
        return s.state != SlotState::Alive || s.parent != kNone;
    };
    // Must happen before a freed index is handed out again; otherwise the index would stand in the
    // list twice and its tween would advance twice a frame.
    _top.erase(std::remove_if(_top.begin(), _top.end(), dead), _top.end());
}

bool TweenManager::Place(uint32_t sequence, uint32_t child, uint32_t childGeneration, float position) {
    Slot* c = Resolve(child, childGeneration);
    if (!c) {
        Log::Warning("Sequence: the tween to add is no longer active");
        return false;
    }
    if (c->parent != kNone) {
        Log::Warning("Sequence: the tween already belongs to a sequence");
        return false;
    }
    // Walks up from the sequence through its parents; a child found there would close a loop, and
    // Render would recurse without end.
    for (uint32_t p = sequence; p != kNone; p = _slots[p].parent) {
        if (p == child) {
            Log::Warning("Sequence: a sequence cannot contain itself");
            return false;
        }
    }
    Slot& seq = _slots[sequence];
    // The child's delay becomes part of its position. Position 1, delay 0.5 and duration 2 give
    // `at` 1.5 and a sequence at least 3.5 long, while lastPlacedAt stays 1.
    float at = position + c->delay;
    Entry en;
    en.at = at;
    en.child = child;
    en.childGeneration = childGeneration;
    seq.entries.push_back(std::move(en));
    seq.lastPlacedAt = position;
    seq.duration = std::max(seq.duration, at + c->duration);
    c->parent = sequence;
    _topStale = true;
    c->delay = 0;
    c->elapsed = 0;
    return true;
}

}  // namespace Engine
