#pragma once
// Runs every tween and sequence on game time (the scaled frame delta), in the Update phase
// after the components. Reached through Runtime::System<TweenManager>() or Instance().
//
// Tweens live in a pool of slots that is sized by SetCapacity and grows (with a warning) when
// more are alive at once. Each tween is bound to its target's life token: when the target is
// destroyed the tween ends quietly, without touching the target and without callbacks.
// Default easing: OutQuad for tweens, Linear for sequences and for punches and shakes.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Easing.h"
#include "platform/KeyedCurve.h"
#include "platform/Sequence.h"
#include "platform/System.h"
#include "platform/Tween.h"
#include "platform/TweenAction.h"

namespace Engine {

class TweenManager : public System {
public:
    /// An empty pool; the runtime makes it through Instance.
    TweenManager();
    /// Frees every tween without callbacks.
    ~TweenManager() override;

    /// The running manager, created on first use.
    static TweenManager& Instance();
    /// The running manager, or nullptr when none was created.
    static TweenManager* Current();

    /// Advances every tween by dt of game time and runs their callbacks.
    /// Called by the runtime: must not be called from inside a tween or sequence callback.
    void Update(float dt) override;

    /// Makes room for this many tweeners and sequences alive at once (never shrinks).
    void SetCapacity(int tweeners, int sequences);
    /// Tweeners the pool has room for before it grows.
    int TweenerCapacity() const { return _tweenerCapacity; }
    /// Sequences the pool has room for before it grows.
    int SequenceCapacity() const { return _sequenceCapacity; }
    /// Alive tweens (including those inside sequences) and sequences.
    int ActiveTweens() const { return _aliveTweens; }
    /// Alive sequences.
    int ActiveSequences() const { return _aliveSequences; }

    /// Kills every tween and sequence. Without `complete` values stay where they are and no
    /// callback runs; with it every top-level tween first jumps to its end and completes.
    void KillAll(bool complete = false);

    /// The easing of tweens that set none.
    Ease DefaultEase() const { return _defaultEase; }
    /// Sets the easing of tweens made afterwards that set none.
    void SetDefaultEase(Ease e) { _defaultEase = e; }

    /// A new tween of `action` over `duration` seconds. With `bound`, the tween ends quietly
    /// once `life` expires.
    Tween Create(std::unique_ptr<TweenAction> action, float duration, std::weak_ptr<const char> life, bool bound);
    /// A new, empty sequence.
    Sequence CreateSequence();

private:
    friend class Tween;
    friend class Sequence;
    static constexpr uint32_t kNone = 0xFFFFFFFFu;
    enum class SlotState : uint8_t { Free, Alive, Killed };
    enum class Progress : uint8_t { Running, Finished, Dead };

    struct Entry {
        float at = 0;
        uint32_t child = kNone;
        uint32_t childGeneration = 0;
        bool fired = false;
        std::function<void()> callback;
    };

    struct Slot {
        uint32_t generation = 1;
        SlotState state = SlotState::Free;
        bool isSequence = false;
        bool started = false;
        bool completeFired = false;
        bool bound = false;
        bool linked = false;
        bool unscaled = false;
        uint32_t parent = kNone;
        float duration = 0;
        float delay = 0;
        float elapsed = 0;
        float lastPlacedAt = 0;
        Ease ease = Ease::Linear;
        std::shared_ptr<const KeyedCurve> curve;
        std::unique_ptr<TweenAction> action;
        std::weak_ptr<const char> life;
        std::weak_ptr<const char> link;
        std::function<void()> onComplete;
        std::function<void()> onUpdate;
        std::vector<Entry> entries;
    };

    uint32_t Allocate(bool sequence);
    Slot* Resolve(uint32_t index, uint32_t generation);
    const Slot* Resolve(uint32_t index, uint32_t generation) const;
    bool TargetGone(const Slot& s) const;
    /// Plays slot `index` at `time` seconds of its own timeline (its delay already passed).
    Progress Render(uint32_t index, float time);
    void KillSlot(uint32_t index);
    void CompleteSlot(uint32_t index);
    /// Places a member on a sequence's timeline; false (logged) when it cannot be added.
    bool Place(uint32_t sequence, uint32_t child, uint32_t childGeneration, float position);
    float TotalDuration(const Slot& s) const { return s.delay + s.duration; }
    void Call(std::function<void()> fn, const char* what);
    /// Returns killed slots to the pool; only when no update or callback is on the stack.
    void Recycle();
    void GrowIfNeeded(bool sequence);

    uint32_t _id;
    std::deque<Slot> _slots;  // a deque keeps slot references valid while callbacks add tweens
    std::vector<uint32_t> _free;
    std::vector<uint32_t> _killed;
    // Set when a top-level tween died or joined a sequence: only then is the top list compacted,
    // so making many tweens in one frame does not walk the whole list each time.
    bool _topStale = false;
    std::vector<uint32_t> _top;
    int _tweenerCapacity = 200;
    int _sequenceCapacity = 50;
    int _aliveTweens = 0;
    int _aliveSequences = 0;
    int _busy = 0;  // depth of updates and callbacks on the stack
    Ease _defaultEase = Ease::OutQuad;
};

}  // namespace Engine
