#include "game/AnalyticsLineWriter.h"

#include <atomic>
#include <chrono>
#include <fmt/format.h>

#include "core/JobScheduler.h"
#include "core/MainThreadDispatcher.h"
#include "platform/Analytics.h"
#include "platform/Log.h"

namespace Orvane::Maplewick::GameManagement {

using Core::Threading::JobScheduler;
using Core::Threading::MainThreadDispatcher;

namespace {
std::atomic<int> reported{0};

// Lines still queued when the process ends are written before the worker stops.
struct FlushingScheduler {
    std::unique_ptr<JobScheduler> jobs;
    ~FlushingScheduler() { AnalyticsLineWriter::Flush(); }
};
// A write that hangs (a disk gone away) must not keep the game from ending.
constexpr std::chrono::seconds kFlushTimeout{5};
FlushingScheduler& Holder() {
    static FlushingScheduler holder;
    return holder;
}
}  // namespace

std::unique_ptr<JobScheduler>& AnalyticsLineWriter::Jobs() {
    return Holder().jobs;
}

void AnalyticsLineWriter::Install() {
    Engine::JsonLinesAnalytics::SetLineSink(&AnalyticsLineWriter::Write);
}

void AnalyticsLineWriter::Write(std::string path, std::string line) {
    // The dispatcher's queue must outlive the worker, which still reports into it while the
    // process winds down: statics made first are destroyed last.
    MainThreadDispatcher::PendingCount();
    auto& jobs = Jobs();
    // A worker ended by a failed job is replaced, so later lines are still written.
    if (!jobs || !jobs->Running()) jobs = std::make_unique<JobScheduler>(true);
    // The dispatcher lives on the main thread; make sure it exists before a worker needs it.
    MainThreadDispatcher::Instance();
    jobs->ScheduleJob([path = std::move(path), line = std::move(line)] {
        std::string error;
        const bool ok = Engine::JsonLinesAnalytics::AppendLine(path, line, &error);
        MainThreadDispatcher::Dispatch([ok, path, error] {
            ++reported;
            if (!ok) Engine::JsonLinesAnalytics::WarnNotWritten(path, error);
        });
    });
}

void AnalyticsLineWriter::Flush() {
    auto& jobs = Jobs();
    if (!jobs || jobs->WaitUntilIdleFor(kFlushTimeout)) return;
    Engine::Log::Warning(fmt::format("Analytics lines were still not written after {} s; the game ends without them",
                                     kFlushTimeout.count()));
    // The worker is stuck in a write: left behind on purpose, since joining it would wait for
    // ever. The process ends it when it exits.
    (void)jobs.release();
}

int AnalyticsLineWriter::ReportedCount() {
    return reported.load();
}

}  // namespace Orvane::Maplewick::GameManagement
