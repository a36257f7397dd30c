#pragma once
// Delayed calls: a callable run once `delay` seconds of game time have passed, at the earliest on
// the next frame (never inside the scheduling call). A failure inside the call ends that call
// only and is logged. Calls cannot be withdrawn one by one; a level scene's game manager drops
// them all when it is created.
//
// A call that uses its scheduler (captures `this`) is scheduled with CallDelayedFor: it is bound
// to the owner's life token and dropped when the owner is gone. A call made with CallDelayed
// outlives whoever scheduled it, so it must capture only what it needs by value.
#include <any>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/Routine.h"

namespace Orvane::Core::Utility {

class FunctionDelayUtility {
public:
    using LifeToken = std::weak_ptr<const char>;

    /// Calls action(args...) after `delay` seconds. Arguments are copied now.
    template <class F, class... Args>
    static void CallDelayed(F action, float delay, Args... args) {
        Schedule(Bind(std::move(action), std::move(args)...), delay, {}, false);
    }

    /// As above, then calls callBack with the call's result.
    template <class F, class Callback, class... Args>
    static void CallDelayedWithCallback(F action, float delay, Callback callBack, Args... args) {
        Schedule(
            [action = std::move(action), callBack = std::move(callBack),
             tup = std::make_tuple(std::move(args)...)]() mutable {
                using R = decltype(std::apply(action, tup));
                if constexpr (std::is_void_v<R>) {
                    std::apply(action, tup);
                    callBack(std::any());
                } else {
                    callBack(std::any(std::apply(action, tup)));
                }
            },
            delay, {}, false);
    }

    /// Calls action(args...) after `delay` seconds unless `owner` has been destroyed by then.
    /// The owner is anything with a life token: a component, a scene object, a game state.
    template <class Owner, class F, class... Args>
    static void CallDelayedFor(const Owner* owner, F action, float delay, Args... args) {
        Schedule(Bind(std::move(action), std::move(args)...), delay, owner ? owner->LifeToken() : LifeToken(), true);
    }
    /// As above, bound to a life token directly.
    template <class F, class... Args>
    static void CallDelayedFor(LifeToken life, F action, float delay, Args... args) {
        Schedule(Bind(std::move(action), std::move(args)...), delay, std::move(life), true);
    }

    /// Number of calls still waiting (including bound calls whose owner has gone and that have
    /// not yet reached their time).
    static int PendingCount();

private:
    template <class F, class... Args>
    static std::function<void()> Bind(F action, Args... args) {
        if constexpr (sizeof...(Args) == 0)
            return std::function<void()>(std::move(action));
        else
            return [action = std::move(action), tup = std::make_tuple(std::move(args)...)]() mutable {
                std::apply(action, tup);
            };
    }
    static void Schedule(std::function<void()> call, float delay, LifeToken life, bool bound);
    static Engine::Routine DelayedCallRoutine(std::function<void()> call, float delay, LifeToken life, bool bound);
};

}  // namespace Orvane::Core::Utility
