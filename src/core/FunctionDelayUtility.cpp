/*
 * Runs each delayed call as its own coroutine on a shared host, so pending calls are simply the
 * host's running routines.
 */
#include "core/FunctionDelayUtility.h"

#include "platform/GuardCall.h"

#include <fmt/format.h>

#include "core/FunctionDelayerInstance.h"
#include "platform/Log.h"

namespace Orvane::Core::Utility {

void FunctionDelayUtility::Schedule(std::function<void()> call, float delay, LifeToken life, bool bound) {
    FunctionDelayerInstance* host = FunctionDelayerInstance::Instance();
    host->StartRoutine(DelayedCallRoutine(std::move(call), delay, std::move(life), bound));
}

// Parameters are taken by value because the coroutine must own them across the wait; references
// could dangle once Schedule returns.
Engine::Routine FunctionDelayUtility::DelayedCallRoutine(std::function<void()> call, float delay, LifeToken life,
                                                         bool bound) {
    co_await Engine::WaitSeconds(delay);
    // A bound call whose owner is gone would act on freed state: it is dropped.
    if (bound && life.expired()) co_return;
    Engine::GuardCall("Delayed call failed", call);
}

int FunctionDelayUtility::PendingCount() {
    // A null host counts as no pending calls.
    auto* host = FunctionDelayerInstance::Current();
    return host ? Engine::Runtime::RunningRoutineCount(host) : 0;
}

}  // namespace Orvane::Core::Utility
