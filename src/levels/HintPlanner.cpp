/*
 * Answers hint requests from a map keyed by scene name and fills that map through one background
 * worker. Request marks the scene's entry as being planned and queues a job; the job runs the
 * route planner and dispatches its result, and the dispatched step writes the entry that StatusOf,
 * PlanOf and PlanSeconds read. The map has no lock, so these calls belong on the main thread,
 * where the dispatched step also runs.
 */
#include "levels/HintPlanner.h"

#include <chrono>

#include <fmt/format.h>

#include "core/JobScheduler.h"
#include "core/MainThreadDispatcher.h"
#include "platform/Log.h"

namespace Orvane::Maplewick::Levels {

using Core::Threading::JobScheduler;
using Core::Threading::MainThreadDispatcher;

std::map<std::string, HintPlanner::Entry>& HintPlanner::Cache() {
    static std::map<std::string, Entry> cache;
    return cache;
}

std::unique_ptr<JobScheduler>& HintPlanner::Worker() {
    // The dispatcher's queue must outlive the worker, which may still report into it while the
    // process winds down: statics made first are destroyed last.
    MainThreadDispatcher::PendingCount();
    static std::unique_ptr<JobScheduler> worker;
    return worker;
}

HintPlanner::Status HintPlanner::Request(const std::string& sceneName, std::shared_ptr<const LevelDefinition> level) {
    Entry& entry = Cache()[sceneName];
    if (entry.status != Status::NotAsked) return entry.status;
    // A null level is settled at once: the reason is stored, no job is queued and the count of
    // started plans stays as it was.
    if (!level) {
        entry.status = Status::Ready;
        entry.plan.failure = "the level's file could not be read";
        return entry.status;
    }
    // Set before the job is queued, so a second request for the scene returns above and starts no
    // second plan.
    entry.status = Status::Planning;
    ++_started;
    auto& worker = Worker();
    // A worker ended by a failed job is replaced, so later hints are still planned.
    if (!worker || !worker->Running()) worker = std::make_unique<JobScheduler>(true);
    // The dispatcher lives on the main thread; it must exist before the worker reports to it.
    MainThreadDispatcher::Instance();
    const int generation = _generation.load();
    // The job holds its own share of the level, which keeps it alive while the worker reads it.
    worker->ScheduleJob([sceneName, level = std::move(level), generation] {
        const auto begin = std::chrono::steady_clock::now();
        RoutePlan plan = RoutePlanner::PlanBest(*level);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        MainThreadDispatcher::Dispatch([sceneName, plan = std::move(plan), seconds, generation]() mutable {
            // If a plan was asked for under generation 0 and Forget() has since moved the number
            // to 1, the late result stops here and cannot fill an entry requested anew.
            if (generation != _generation.load()) return;
            Entry& done = Cache()[sceneName];
            done.status = Status::Ready;
            done.plan = std::move(plan);
            done.seconds = seconds;
            Engine::Log::Info(fmt::format("Hint for {} planned in {:.1f} ms{}", sceneName, seconds * 1000.0,
                                          done.plan.found ? "" : ": no route, " + done.plan.failure));
        });
    });
    return entry.status;
}

HintPlanner::Status HintPlanner::StatusOf(const std::string& sceneName) {
    const auto it = Cache().find(sceneName);
    return it == Cache().end() ? Status::NotAsked : it->second.status;
}

const RoutePlan* HintPlanner::PlanOf(const std::string& sceneName) {
    const auto it = Cache().find(sceneName);
    // Points into the cache: adding other scenes leaves a map's entries where they are, but
    // Forget() destroys them, so the pointer must not be kept past that call.
    return it != Cache().end() && it->second.status == Status::Ready ? &it->second.plan : nullptr;
}

double HintPlanner::PlanSeconds(const std::string& sceneName) {
    const auto it = Cache().find(sceneName);
    return it == Cache().end() ? 0.0 : it->second.seconds;
}

void HintPlanner::WaitForWorker() {
    if (auto& worker = Worker()) worker->WaitUntilIdle();
}

void HintPlanner::Forget() {
    ++_generation;
    Cache().clear();
}

}  // namespace Orvane::Maplewick::Levels
