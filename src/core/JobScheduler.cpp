#include "core/JobScheduler.h"

#include <chrono>

#include "platform/EngineError.h"

namespace Orvane::Core::Threading {

// A browser page without shared memory has no threads: there each job runs at once on the
// caller, with the same failure handling as on the worker.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define MAPLEWICK_NO_THREADS 1
#endif

JobScheduler::JobScheduler(bool /*flag*/) {
    threadSleepTime = 10;
    isEnabled = true;
    _running = true;
#ifndef MAPLEWICK_NO_THREADS
    _jobThread = std::thread([this] { Work(); });
#endif
}

JobScheduler::~JobScheduler() {
    Dispose();
}

void JobScheduler::ScheduleJob(std::function<void()> action) {
    if (!action) throw Engine::ArgumentNullError("action");
#ifdef MAPLEWICK_NO_THREADS
    if (!_running || !isEnabled) return;
    try {
        action();
    } catch (...) {
        _failure = std::current_exception();
        _running = false;
    }
#else
    std::lock_guard guard(_lock);
    _scheduledJobs.push_back(std::move(action));
#endif
}

void JobScheduler::Work() {
    while (isEnabled) {
        for (;;) {
            std::function<void()> job;
            {
                std::lock_guard guard(_lock);
                if (_scheduledJobs.empty()) break;
                job = std::move(_scheduledJobs.front());
                _scheduledJobs.pop_front();
                ++_jobsInHand;
            }
            try {
                job();
            } catch (...) {
                // A failing job ends the worker; the error is kept for the owner instead of
                // taking the whole process down with it.
                std::lock_guard guard(_lock);
                _failure = std::current_exception();
                --_jobsInHand;
                _running = false;
                _idle.notify_all();
                return;
            }
            std::lock_guard guard(_lock);
            --_jobsInHand;
        }
        _idle.notify_all();
        std::this_thread::sleep_for(std::chrono::milliseconds(threadSleepTime.load()));
    }
    std::lock_guard guard(_lock);
    _running = false;
    _idle.notify_all();
}

void JobScheduler::WaitUntilIdle() {
    std::unique_lock guard(_lock);
    _idle.wait(guard, [this] { return !_running || (_scheduledJobs.empty() && _jobsInHand == 0); });
}

bool JobScheduler::WaitUntilIdleFor(std::chrono::milliseconds timeout) {
    std::unique_lock guard(_lock);
    return _idle.wait_for(guard, timeout, [this] { return !_running || (_scheduledJobs.empty() && _jobsInHand == 0); });
}

void JobScheduler::Dispose() {
    {
        std::lock_guard guard(_lock);
        _scheduledJobs.clear();
    }
    isEnabled = false;
    if (_jobThread.joinable() && _jobThread.get_id() != std::this_thread::get_id()) _jobThread.join();
}

std::exception_ptr JobScheduler::Failure() const {
    std::lock_guard guard(_lock);
    return _failure;
}

}  // namespace Orvane::Core::Threading
