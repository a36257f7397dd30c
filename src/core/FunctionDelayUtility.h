#pragma once
// Delayed calls: a callable run once `delay` seconds of game time have passed, at the earliest on
// the next frame (never inside the scheduling call). A failure inside the call ends that call
// only and is logged. Calls cannot be withdrawn one by one; a level scene's game manager drops
// them all when it is created.
#include <any>
#include <functional>
#include <tuple>
#include <type_traits>

#include "platform/Routine.h"

namespace Orvane::Core::Utility {

class FunctionDelayUtility {
public:
    /// Calls action(args...) after `delay` seconds. Arguments are copied now.
    template <class F, class... Args>
    static void CallDelayed(F action, float delay, Args... args) {
        Schedule([action = std::move(action),
                  tup = std::make_tuple(std::move(args)...)]() mutable { std::apply(action, tup); },
                 delay);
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
            delay);
    }

    /// The owner is ignored: the call lives on the persistent host, not on the owner.
    template <class F, class... Args>
    static void CallDelayedFor(const void* /*owner*/, F action, float delay, Args... args) {
        CallDelayed(std::move(action), delay, std::move(args)...);
    }

    /// Number of calls still waiting.
    static int PendingCount();

private:
    static void Schedule(std::function<void()> call, float delay);
    static Engine::Routine DelayedCallRoutine(std::function<void()> call, float delay);
};

}  // namespace Orvane::Core::Utility
