#pragma once
// Analytics: progression events (a level started, completed or failed) and design events (a
// named number). By default each event is appended as one JSON line to "analytics.jsonl" in the
// preference store's folder and flushed at once; with the store in memory nothing is written.
// Tests swap in the recorder.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class ProgressionStatus { Start, Complete, Fail };

std::string_view ProgressionStatusName(ProgressionStatus status);

struct AnalyticsEvent {
    enum class Kind { Progression, Design };
    Kind kind = Kind::Design;
    ProgressionStatus status = ProgressionStatus::Start;  // progression events only
    std::string name;
    int score = 0;    // progression events only
    float value = 0;  // design events only
    friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;

    static AnalyticsEvent Progression(ProgressionStatus s, std::string n, int score = 0) {
        return {Kind::Progression, s, std::move(n), score, 0};
    }
    static AnalyticsEvent Design(std::string n, float v) {
        return {Kind::Design, ProgressionStatus::Start, std::move(n), 0, v};
    }
};

class AnalyticsBackend {
public:
    virtual ~AnalyticsBackend() = default;
    virtual void Send(const AnalyticsEvent& e) = 0;
};

/// Keeps every event in order (tests).
class RecordingAnalytics : public AnalyticsBackend {
public:
    void Send(const AnalyticsEvent& e) override { events.push_back(e); }
    std::vector<AnalyticsEvent> events;
};

/// Appends JSON lines beside the preferences; the folder is looked up at every event so the
/// file follows whichever store is open. The line and its file are fixed when the event is sent;
/// the write itself goes to the line sink, which by default appends at once on the calling
/// thread (the game hands it to a worker thread so that a slow disk never stalls a frame).
class JsonLinesAnalytics : public AnalyticsBackend {
public:
    /// Receives each finished line (with its newline) and the file it belongs to.
    using LineSink = std::function<void(std::string path, std::string line)>;

    void Send(const AnalyticsEvent& e) override;
    /// The file events go to now, or empty when the store is in memory.
    static std::string FilePath();
    static std::string ToJsonLine(const AnalyticsEvent& e);
    /// Appends one line; safe on any thread. False, with `error` saying why, when the path is
    /// not a regular file (a FIFO is refused, never waited on), cannot be opened, or the line
    /// was not fully written.
    static bool AppendLine(const std::string& path, const std::string& line, std::string* error = nullptr);
    /// The warning for a line that could not be written; said once per file in a run.
    static void WarnNotWritten(const std::string& path, const std::string& error);
    /// Where lines go from now on; an empty sink goes back to appending at once.
    static void SetLineSink(LineSink sink);
};

class Analytics {
public:
    static void ProgressionEvent(ProgressionStatus status, std::string_view name, int score = 0);
    static void DesignEvent(std::string_view name, float value);

    /// Replaces the backend; nullptr goes back to the JSON-lines file.
    static void SetBackend(std::shared_ptr<AnalyticsBackend> backend);
    static AnalyticsBackend& Backend();
};

}  // namespace Engine
