#include "game/AnalyticsLineWriter.h"

#include <atomic>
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
    ~FlushingScheduler() {
        if (jobs) jobs->WaitUntilIdle();
    }
};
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
        const bool ok = Engine::JsonLinesAnalytics::AppendLine(path, line);
        MainThreadDispatcher::Dispatch([ok, path] {
            ++reported;
            if (!ok) Engine::Log::Warning(fmt::format("Analytics event not fully written to {}", path));
        });
    });
}

void AnalyticsLineWriter::Flush() {
    if (auto& jobs = Jobs()) jobs->WaitUntilIdle();
}

int AnalyticsLineWriter::ReportedCount() {
    return reported.load();
}

}  // namespace Orvane::Maplewick::GameManagement
