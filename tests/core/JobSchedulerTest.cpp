/*
 * Checks from the outside how a JobScheduler runs queued jobs on its worker thread: order, thread
 * identity, shutdown, failure and the refusal of a null job. The worker runs at its own pace, so
 * the tests hold a job open with atomics, or wait with WaitFor or WaitUntilIdle, before they look
 * at results. Two ways of ending are told apart: clearing isEnabled lets the queue in progress
 * finish, while Dispose drops what is queued and waits for the running job.
 */
#include "core/JobScheduler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/EngineError.h"

using Orvane::Core::Threading::JobScheduler;

namespace {

// Polls about once a millisecond and returns false after the limit, so a stuck worker fails the
// test instead of hanging it. The condition is read on the calling thread while others write, so
// it must rest on atomics or on the scheduler's own calls.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(JobSchedulerTest, JobsFromSeveralProducersAllRunOnTheWorkerInEachProducersOrder) {
    JobScheduler jobs(true);
    EXPECT_TRUE(jobs.isEnabled);
    EXPECT_EQ(jobs.threadSleepTime, 10);
    constexpr int kProducers = 4, kJobsEach = 500;
    std::vector<std::pair<int, int>> done;  // touched by the worker only
    std::vector<std::thread::id> threads;
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p)
        producers.emplace_back([&, p] {
            for (int i = 0; i < kJobsEach; ++i)
                jobs.ScheduleJob([&, p, i] {
                    done.emplace_back(p, i);
                    threads.push_back(std::this_thread::get_id());
                });
        });
    for (auto& t : producers) t.join();
    // The producers are joined first, so every job is queued before this wait begins. The vectors
    // have no lock and may be read here only once no job is still writing to them.
    jobs.WaitUntilIdle();

    ASSERT_EQ(done.size(), static_cast<size_t>(kProducers * kJobsEach));
    // next[p] is the job number expected from producer p. Producers may mix, as in (0,0), (2,0),
    // (0,1), but the numbers of each one must rise from 0 without a gap.
    std::vector<int> next(kProducers, 0);
    for (auto [p, i] : done) EXPECT_EQ(i, next[p]++) << "producer " << p << " out of order";
    for (auto id : threads) {
        EXPECT_EQ(id, threads.front());
        EXPECT_NE(id, std::this_thread::get_id());
    }
}

TEST(JobSchedulerTest, DisablingLetsTheWorkerFinishTheQueueItIsWorkingOnAndEnd) {
    JobScheduler jobs;
    std::atomic<bool> entered{false}, release{false};
    std::atomic<int> ran{0};
    jobs.ScheduleJob([&] {
        entered = true;
        // Keeps the worker inside this job, so that the next two jobs are queued and the flag is
        // cleared while it is busy.
        WaitFor([&] { return release.load(); });
        ++ran;
    });
    ASSERT_TRUE(WaitFor([&] { return entered.load(); }));
    jobs.ScheduleJob([&] { ++ran; });
    jobs.ScheduleJob([&] { ++ran; });
    jobs.isEnabled = false;
    release = true;
    ASSERT_TRUE(WaitFor([&] { return !jobs.Running(); }));
    EXPECT_EQ(ran, 3);
    jobs.ScheduleJob([&] { ++ran; });  // nobody takes it any more
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(ran, 3);
}

TEST(JobSchedulerTest, DisposeDropsQueuedJobsAndWaitsForTheRunningOne) {
    JobScheduler jobs;
    std::atomic<bool> entered{false}, finished{false};
    std::atomic<int> queuedRan{0};
    jobs.ScheduleJob([&] {
        entered = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        finished = true;
    });
    ASSERT_TRUE(WaitFor([&] { return entered.load(); }));
    // Queued while the first job sleeps its 30 ms, so these are still waiting when Dispose is
    // called.
    for (int i = 0; i < 5; ++i) jobs.ScheduleJob([&] { ++queuedRan; });
    jobs.Dispose();
    EXPECT_TRUE(finished);
    EXPECT_FALSE(jobs.Running());
    EXPECT_EQ(queuedRan, 0);
}

TEST(JobSchedulerTest, AFailingJobEndsTheWorkerWithItsErrorKept) {
    JobScheduler jobs;
    std::atomic<int> ran{0};
    jobs.ScheduleJob([] { throw std::runtime_error("disk gone"); });
    jobs.ScheduleJob([&] { ++ran; });
    // Must return although the second job never runs, because the exception of the first one ends
    // the worker.
    jobs.WaitUntilIdle();
    ASSERT_TRUE(WaitFor([&] { return !jobs.Running(); }));
    ASSERT_TRUE(jobs.Failure());
    EXPECT_THROW(std::rethrow_exception(jobs.Failure()), std::runtime_error);
    EXPECT_EQ(ran, 0);
}

TEST(JobSchedulerTest, RefusesAMissingJob) {
    JobScheduler jobs;
    try {
        jobs.ScheduleJob(nullptr);
        FAIL() << "a missing job was queued";
    } catch (const Engine::ArgumentNullError& e) {
        EXPECT_EQ(e.ParamName(), "action");
    }
}

}  // namespace
