#include "core/MainThreadDispatcher.h"

#include "platform/EngineError.h"

namespace Orvane::Core::Threading {

std::deque<std::function<void()>>& MainThreadDispatcher::ExecutionQueue() {
    static std::deque<std::function<void()>> queue;
    return queue;
}

std::recursive_mutex& MainThreadDispatcher::QueueLock() {
    static std::recursive_mutex lock;
    return lock;
}

void MainThreadDispatcher::Dispatch(std::function<void()> action) {
    if (!action) throw Engine::ArgumentNullError("action");
    std::lock_guard guard(QueueLock());
    ExecutionQueue().push_back(std::move(action));
}

size_t MainThreadDispatcher::PendingCount() {
    std::lock_guard guard(QueueLock());
    return ExecutionQueue().size();
}

void MainThreadDispatcher::Drain() {
    std::lock_guard guard(QueueLock());
    auto& queue = ExecutionQueue();
    while (!queue.empty()) {
        std::function<void()> action = std::move(queue.front());
        queue.pop_front();
        // One failing action must not keep the rest of the queue from running.
        if (action) Engine::Runtime::Guard("MainThreadDispatcher action", action);
    }
}

void MainThreadDispatcher::Update() {
    Drain();
}

void MainThreadDispatcher::OnDestroy() {
    // A second dispatcher that removes itself must not take the live one's queue with it.
    if (Exists() && Instance() != this) return;
    std::lock_guard guard(QueueLock());
    ExecutionQueue().clear();
}

}  // namespace Orvane::Core::Threading
