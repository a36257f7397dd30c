/*
 * Builds a sequence's timeline by editing the entry that its TweenManager holds for this handle.
 * Tweens go through TweenManager::Place, while callbacks are stored directly as entries. A handle
 * that no longer resolves makes these calls do nothing, and tweens from another manager are
 * ignored.
 */
#include "platform/Sequence.h"

#include <algorithm>

#include "platform/TweenManager.h"

namespace Engine {

Sequence& Sequence::Append(Tween t) {
    TweenManager* m = Manager();
    if (auto* s = m ? m->Resolve(_index, _generation) : nullptr) {
        if (t.Manager() == m) m->Place(_index, t._index, t._generation, s->duration);
    }
    return *this;
}

Sequence& Sequence::Join(Tween t) {
    TweenManager* m = Manager();
    if (auto* s = m ? m->Resolve(_index, _generation) : nullptr) {
        if (t.Manager() == m) m->Place(_index, t._index, t._generation, s->lastPlacedAt);
    }
    return *this;
}

Sequence& Sequence::Insert(float position, Tween t) {
    TweenManager* m = Manager();
    if (m && m->Resolve(_index, _generation) && t.Manager() == m)
        m->Place(_index, t._index, t._generation, std::max(0.0f, position));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    TweenManager* m = Manager();
    // A negative interval counts as zero, so the timeline cannot shrink.
    if (auto* s = m ? m->Resolve(_index, _generation) : nullptr) s->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    TweenManager* m = Manager();
    // The callback sits exactly at the current end, so the duration stays the same.
    if (auto* s = m ? m->Resolve(_index, _generation) : nullptr) return InsertCallback(s->duration, std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float position, std::function<void()> fn) {
    TweenManager* m = Manager();
    if (auto* s = m ? m->Resolve(_index, _generation) : nullptr) {
        TweenManager::Entry en;
        en.at = std::max(0.0f, position);
        en.callback = std::move(fn);
        // A callback past the end stretches the timeline: with duration 2, one at 3 makes it 3.
        // lastPlacedAt is not touched, so callbacks do not move the position Join uses.
        s->duration = std::max(s->duration, en.at);
        s->entries.push_back(std::move(en));
    }
    return *this;
}

}  // namespace Engine
