#include "platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

#include "platform/FileRotation.h"

namespace Engine {
namespace {
struct LogSinks {
    std::vector<LogCapture*> captures;
    std::unique_ptr<std::ofstream> file;
    std::string path;
    bool toStderr = true;
    LogLevel stderrLevel = LogLevel::Info;
    bool verbose = false;
};
void OpenLogFile(LogSinks& sinks) {
    sinks.file.reset();
    if (sinks.path.empty()) return;
    FileRotation::RotateIfLarger(sinks.path);
    sinks.file = std::make_unique<std::ofstream>(sinks.path, std::ios::app);
}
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
}  // namespace

void Log::Debug(std::string_view text) {
    Write(LogLevel::Debug, text);
}
void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

namespace {
void ToFile(LogSinks& sinks, LogLevel level, std::string_view text) {
    if (sinks.file) {
        *sinks.file << Prefix(level) << text << '\n';
        sinks.file->flush();
        // A long session rotates as it goes, not only at the next start.
        if (static_cast<std::uintmax_t>(sinks.file->tellp()) >= FileRotation::kDefaultMaxBytes) OpenLogFile(sinks);
    }
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    auto& sinks = Sinks();
    for (LogCapture* c : sinks.captures) c->_lines.push_back({level, std::string(text)});
    if (level == LogLevel::Debug && !sinks.verbose) return;
    if (sinks.toStderr && level >= sinks.stderrLevel) std::cerr << Prefix(level) << text << '\n';
    ToFile(sinks, level, text);
}

void Log::Record(std::string_view text) {
    auto& sinks = Sinks();
    for (LogCapture* c : sinks.captures) c->_lines.push_back({LogLevel::Info, std::string(text)});
    ToFile(sinks, LogLevel::Info, text);
}

void Log::SetVerbose(bool verbose) {
    Sinks().verbose = verbose;
    Sinks().stderrLevel = verbose ? LogLevel::Debug : LogLevel::Warning;
}

void Log::SetFile(const std::string& path) {
    auto& sinks = Sinks();
    sinks.path = path;
    OpenLogFile(sinks);
}

void Log::SetStderr(bool enabled) {
    Sinks().toStderr = enabled;
}

void Log::SetStderrLevel(LogLevel least) {
    Sinks().stderrLevel = least;
}

LogCapture::LogCapture() {
    Sinks().captures.push_back(this);
}
LogCapture::~LogCapture() {
    auto& c = Sinks().captures;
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
