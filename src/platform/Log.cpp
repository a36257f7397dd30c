/*
 * Sends each line first to the live captures, then through the level and repeat filters to stderr
 * and the log file. All shared state sits in one LogSinks object, and a file descriptor of -1
 * there means that no file is written. Warnings take their own path, which counts them by cause
 * and emits only the first. Trouble with the file is itself reported as a warning, so the
 * descriptor must be reset before that report is made.
 */
#include "platform/Log.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>

#include <fmt/format.h>

#include "platform/FileRotation.h"
#include "platform/RegularFile.h"

namespace Engine {
namespace {
// The count includes the warning that was printed, so the number still unreported is count - 1.
struct Repeat {
    std::string firstText;
    int count = 0;
};
struct LogSinks {
    std::vector<LogCapture*> captures;
    int fd = -1;
    // Running size of the open file, kept here so that the rotation check needs no system call per
    // line.
    std::uintmax_t fileBytes = 0;
    std::string path;
    bool fileTroubleSaid = false;
    bool toStderr = true;
    LogLevel stderrLevel = LogLevel::Info;
    bool verbose = false;
    // Warnings by cause: the first is said, the rest only counted.
    std::map<std::string, Repeat, std::less<>> repeats;
};
// A function-local static is built on first use, so logging also works from the initialisers of
// other static objects.
LogSinks& Sinks() {
    static LogSinks sinks;
    return sinks;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug: ";
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}
void Emit(LogLevel level, std::string_view text, bool terminal = true);
// Closes the current file, if there is one, and opens the configured path again. SetFile uses it
// for a new path and Emit uses it to rotate a file that has grown to the limit.
void OpenLogFile(LogSinks& sinks) {
    if (sinks.fd >= 0) ::close(sinks.fd);
    sinks.fd = -1;
    sinks.fileBytes = 0;
    if (sinks.path.empty()) return;
    // Only a regular file is rotated or written: a FIFO would block, a folder cannot be.
    std::string error;
    if (RegularFile::RegularOrMissing(sinks.path)) FileRotation::RotateIfLarger(sinks.path);
    sinks.fd = RegularFile::OpenForAppend(sinks.path, error);
    if (sinks.fd < 0) {
        if (!sinks.fileTroubleSaid) {
            // Set before the warning is logged, and cleared only by SetFile, so a path that keeps
            // failing is reported once.
            sinks.fileTroubleSaid = true;
            Log::Warning(fmt::format("The log file {} {}; the log goes to the terminal only", sinks.path, error));
        }
        return;
    }
    // The file may already hold text from an earlier run, so counting starts at its present end
    // and not at zero.
    const off_t end = ::lseek(sinks.fd, 0, SEEK_END);
    sinks.fileBytes = end > 0 ? static_cast<std::uintmax_t>(end) : 0;
}
/// Writes one line to the file and, unless told not to, the terminal.
void Emit(LogLevel level, std::string_view text, bool terminal) {
    auto& sinks = Sinks();
    // The terminal comes before the file, so a line still shows there when the file is closed or
    // the write fails.
    if (terminal && sinks.toStderr && level >= sinks.stderrLevel) std::cerr << Prefix(level) << text << '\n';
    if (sinks.fd < 0) return;
    const std::string line = fmt::format("{}{}\n", Prefix(level), text);
    std::string error;
    if (!RegularFile::WriteAll(sinks.fd, line, error)) {
        // A full disk, say: stop writing the file rather than fail at every line.
        ::close(sinks.fd);
        // Must come before the warning below, which re-enters Emit: with -1 that inner call
        // returns before the file part, otherwise it would write to a closed descriptor.
        sinks.fd = -1;
        if (!sinks.fileTroubleSaid) {
            sinks.fileTroubleSaid = true;
            Log::Warning(fmt::format("The log file {} cannot be written ({}); the log goes to the terminal only",
                                     sinks.path, error));
        }
        return;
    }
    sinks.fileBytes += line.size();
    // A long session rotates as it goes, not only at the next start.
    if (sinks.fileBytes >= FileRotation::kDefaultMaxBytes) OpenLogFile(sinks);
}
}  // namespace

// Runs before the verbose check and the repeat count, which is why captures also see lines that
// are printed nowhere.
void Log::Said(LogLevel level, std::string_view text) {
    for (LogCapture* c : Sinks().captures) c->_lines.push_back({level, std::string(text)});
}

void Log::Debug(std::string_view text) {
    Write(LogLevel::Debug, text);
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Warning(text, text);
}
// Three calls with one cause and texts A, B and C print A only and leave the count at 3;
// ReportRepeats then says "2 more times: A". B and C reach the captures alone.
void Log::Warning(std::string_view cause, std::string_view text) {
    Said(LogLevel::Warning, text);
    auto& repeats = Sinks().repeats;
    // The map's transparent comparator lets a string_view be looked up directly; a std::string is
    // built only for a new cause.
    auto it = repeats.find(cause);
    if (it == repeats.end()) it = repeats.emplace(std::string(cause), Repeat{std::string(text), 0}).first;
    if (++it->second.count == 1) Emit(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    // Sent through Warning so that this entry point counts repeats too; Warning does its own
    // capture, hence the return before Said.
    if (level == LogLevel::Warning) {
        Warning(text);
        return;
    }
    Said(level, text);
    // This drops the line for the file as well as the terminal, whatever the stderr level is.
    if (level == LogLevel::Debug && !Sinks().verbose) return;
    Emit(level, text);
}

void Log::Record(std::string_view text) {
    Said(LogLevel::Info, text);
    Emit(LogLevel::Info, text, false);
}

void Log::SetVerbose(bool verbose) {
    Sinks().verbose = verbose;
    // This overwrites a level set earlier with SetStderrLevel, so the order of the two calls
    // matters.
    Sinks().stderrLevel = verbose ? LogLevel::Debug : LogLevel::Warning;
}

void Log::ReportRepeats() {
    auto& repeats = Sinks().repeats;
    for (const auto& [cause, r] : repeats)
        if (r.count > 1) Emit(LogLevel::Warning, fmt::format("{} more times: {}", r.count - 1, r.firstText));
    // Forgetting the causes also means that the next warning of each is printed in full again.
    repeats.clear();
}

void Log::SetFile(const std::string& path) {
    auto& sinks = Sinks();
    sinks.path = path;
    // A new path gets its own chance to report trouble, even when the previous one already did.
    sinks.fileTroubleSaid = false;
    OpenLogFile(sinks);
}

void Log::SetStderr(bool enabled) {
    Sinks().toStderr = enabled;
}

void Log::SetStderrLevel(LogLevel least) {
    Sinks().stderrLevel = least;
}

LogCapture::LogCapture() {
    // The list holds a plain pointer to this object, valid because copying is deleted and the
    // destructor removes it.
    Sinks().captures.push_back(this);
}
LogCapture::~LogCapture() {
    auto& c = Sinks().captures;
    // Removal is by value and not from the end, so captures may end in any order.
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

int LogCapture::Count(std::string_view needle, LogLevel level) const {
    return static_cast<int>(std::count_if(_lines.begin(), _lines.end(), [&](const LogLine& l) {
        return l.level == level && l.text.find(needle) != std::string::npos;
    }));
}
int LogCapture::Count(std::string_view needle) const {
    return static_cast<int>(std::count_if(_lines.begin(), _lines.end(),
                                          [&](const LogLine& l) { return l.text.find(needle) != std::string::npos; }));
}

}  // namespace Engine
