#include "core/FunctionDelayUtility.h"

#include "platform/GuardCall.h"

#include <fmt/format.h>

#include "core/FunctionDelayerInstance.h"
#include "platform/Log.h"

namespace Orvane::Core::Utility {

void FunctionDelayUtility::Schedule(std::function<void()> call, float delay) {
    FunctionDelayerInstance* host = FunctionDelayerInstance::Instance();
    host->StartRoutine(DelayedCallRoutine(std::move(call), delay));
}

Engine::Routine FunctionDelayUtility::DelayedCallRoutine(std::function<void()> call, float delay) {
    co_await Engine::WaitSeconds(delay);
    Engine::GuardCall("Delayed call failed", call);
}

int FunctionDelayUtility::PendingCount() {
    auto* host = FunctionDelayerInstance::Current();
    return host ? Engine::Runtime::RunningRoutineCount(host) : 0;
}

}  // namespace Orvane::Core::Utility
