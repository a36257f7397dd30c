#pragma once
// A worker thread that runs queued jobs in order. Jobs must not touch scene objects; they hand
// results back to the main thread through MainThreadDispatcher.
#include <chrono>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace Orvane::Core::Threading {

class JobScheduler {
public:
    /// While true the worker keeps polling; set it to false and the worker finishes the batch
    /// it took, sleeps once more and ends.
    std::atomic<bool> isEnabled{false};
    /// Pause between polls of an empty queue, in milliseconds.
    std::atomic<int> threadSleepTime{0};

    /// Starts the worker. The flag changes nothing.
    explicit JobScheduler(bool flag = false);
    ~JobScheduler();
    JobScheduler(const JobScheduler&) = delete;
    JobScheduler& operator=(const JobScheduler&) = delete;

    /// Queues a job; any thread may call it. Throws ArgumentNullError for an empty callable.
    void ScheduleJob(std::function<void()> action);
    /// Clears the queue and stops the worker (waits for the job it is running).
    void Dispose();

    /// Blocks until every queued job has run, or the worker has ended.
    void WaitUntilIdle();
    /// WaitUntilIdle for at most `timeout`; false when jobs were still pending then.
    bool WaitUntilIdleFor(std::chrono::milliseconds timeout);
    /// The error that ended the worker, if a job threw one.
    std::exception_ptr Failure() const;
    /// Whether the worker thread is still running.
    bool Running() const { return _running.load(); }

private:
    void Work();

    std::deque<std::function<void()>> _scheduledJobs;
    mutable std::mutex _lock;
    std::condition_variable _idle;
    int _jobsInHand = 0;  // taken from the queue, not yet finished
    std::exception_ptr _failure;
    std::atomic<bool> _running{false};
    std::thread _jobThread;
};

}  // namespace Orvane::Core::Threading
