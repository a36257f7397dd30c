#pragma once
// Writes the analytics file's lines on a worker thread so that a slow disk never stalls a
// frame. Lines keep their order (one worker, one queue); each write reports back to the main
// thread through the dispatcher, which logs a line that could not be written.
#include <memory>
#include <string>

namespace Orvane::Core::Threading {
class JobScheduler;
}

namespace Orvane::Maplewick::GameManagement {

class AnalyticsLineWriter {
public:
    /// Routes the analytics lines through the worker from now on (once per process is enough).
    static void Install();
    /// Blocks until every line handed over so far is on disk, or a few seconds have passed (a
    /// write that hangs is then given up with a warning). Call before the process ends.
    static void Flush();
    /// Lines whose write was reported back on the main thread so far.
    static int ReportedCount();

private:
    static void Write(std::string path, std::string line);
    static std::unique_ptr<Core::Threading::JobScheduler>& Jobs();
};

}  // namespace Orvane::Maplewick::GameManagement
