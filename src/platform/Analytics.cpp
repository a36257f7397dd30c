/*
 * Turns game events into JSON lines and gets them to disk. The Analytics calls build an event and
 * pass it to the current backend; the default one fixes the line and its path at that moment, then
 * gives both to the line sink or, without one, appends them itself. Backend and sink sit in
 * function-local statics with no lock, so they are to be swapped on the thread that sends events.
 */
#include "platform/Analytics.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/FileRotation.h"
#include "platform/GameTime.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/RegularFile.h"

namespace Engine {
namespace {
std::shared_ptr<AnalyticsBackend>& Current() {
    static std::shared_ptr<AnalyticsBackend> backend;
    return backend;
}
JsonLinesAnalytics::LineSink& Sink() {
    static JsonLinesAnalytics::LineSink sink;
    return sink;
}
}  // namespace

std::string_view ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "Start";
        case ProgressionStatus::Complete:
            return "Complete";
        case ProgressionStatus::Fail:
            return "Fail";
    }
    // Reached only by a value outside the enum.
    return "Unknown";
}

std::string JsonLinesAnalytics::FilePath() {
    const std::string& prefs = PreferenceStore::FilePath();
    // Without this check an empty path would yield a bare "analytics.jsonl" in the working
    // directory.
    if (prefs.empty()) return {};
    return (std::filesystem::path(prefs).parent_path() / "analytics.jsonl").string();
}

std::string JsonLinesAnalytics::ToJsonLine(const AnalyticsEvent& e) {
    nlohmann::json j;
    if (e.kind == AnalyticsEvent::Kind::Progression) {
        j["type"] = "progression";
        j["status"] = std::string(ProgressionStatusName(e.status));
        j["name"] = e.name;
        j["score"] = e.score;
    } else {
        j["type"] = "design";
        j["name"] = e.name;
        j["value"] = e.value;
    }
    j["time"] = GameTime::Time();
    return j.dump();
}

bool JsonLinesAnalytics::AppendLine(const std::string& path, const std::string& line, std::string* error) {
    std::string why;
    // Rotation comes before the open, so the descriptor belongs to the file that stays current.
    if (RegularFile::RegularOrMissing(path)) FileRotation::RotateIfLarger(path);  // one previous file is kept
    const int fd = RegularFile::OpenForAppend(path, why);
    bool ok = fd >= 0 && RegularFile::WriteAll(fd, line, why);
    // The descriptor is closed even after a failed write, but a close error counts only if the
    // write succeeded, so the first reason is the one reported.
    if (fd >= 0 && ::close(fd) != 0 && ok) {
        why = std::strerror(errno);
        ok = false;
    }
    if (!ok && error) *error = why;
    return ok;
}

void JsonLinesAnalytics::WarnNotWritten(const std::string& path, const std::string& error) {
    Log::Warning("analytics:" + path, fmt::format("Analytics events cannot be written to {} ({})", path, error));
}

void JsonLinesAnalytics::SetLineSink(LineSink sink) {
    Sink() = std::move(sink);
}

void JsonLinesAnalytics::Send(const AnalyticsEvent& e) {
    std::string path = FilePath();
    if (path.empty()) return;
    std::string line = ToJsonLine(e) + "\n";
    // A sink takes over the outcome too: failures on its side are not warned about here.
    if (const LineSink& sink = Sink()) {
        sink(std::move(path), std::move(line));
        return;
    }
    std::string error;
    if (!AppendLine(path, line, &error)) WarnNotWritten(path, error);
}

void Analytics::ProgressionEvent(ProgressionStatus status, std::string_view name, int score) {
    Backend().Send(AnalyticsEvent::Progression(status, std::string(name), score));
}

void Analytics::DesignEvent(std::string_view name, float value) {
    Backend().Send(AnalyticsEvent::Design(std::string(name), value));
}

void Analytics::SetBackend(std::shared_ptr<AnalyticsBackend> backend) {
    Current() = std::move(backend);
}

AnalyticsBackend& Analytics::Backend() {
    auto& b = Current();
    // An empty slot is filled on next use, which is how SetBackend(nullptr) brings the file back.
    if (!b) b = std::make_shared<JsonLinesAnalytics>();
    return *b;
}

}  // namespace Engine
