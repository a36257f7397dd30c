#pragma once
// The way back from other threads: any thread queues a callable, and the main thread runs the
// queue every frame. The queue stays locked while it is drained, so an action queued by the
// drain itself runs in the same frame, and one queued by another thread meanwhile waits for the
// next frame.
#include <deque>
#include <functional>
#include <mutex>

#include "core/SingletonMono.h"

namespace Orvane::Core::Threading {

class MainThreadDispatcher : public CoreFramework::SingletonMono<MainThreadDispatcher> {
public:
    /// Queues an action; throws ArgumentNullError for an empty callable. Any thread may call it.
    static void Dispatch(std::function<void()> action);
    /// Actions waiting for the next drain.
    static size_t PendingCount();

    void Update() override;
    void OnDestroy() override;

protected:
    void InstanceInit() override {}

private:
    static void Drain();
    static std::deque<std::function<void()>>& ExecutionQueue();
    // Recursive: the main thread may queue while it drains; other threads wait.
    static std::recursive_mutex& QueueLock();
};

}  // namespace Orvane::Core::Threading
