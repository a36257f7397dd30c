#pragma once
// The engine log: debug, info, warning and error lines to stderr and an optional log file.
// Debug lines (what a developer follows, not what a player needs) are written only when the
// log is verbose. A warning is said once per cause in a run (its text, unless a cause is named);
// repeats are counted and ReportRepeats says how many there were. Tests capture every line
// said, repeats included, with LogCapture.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    /// A developer's line: kept only when the log is verbose (captures always see it).
    static void Debug(std::string_view text);
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    /// A warning whose text varies (a file name, a count) but whose cause does not.
    static void Warning(std::string_view cause, std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);
    /// An info line for the log file and the captures only, for what is already shown on
    /// standard output (it would stand twice on a verbose terminal).
    static void Record(std::string_view text);
    /// Verbose: debug lines are written too, and stderr shows every level.
    static void SetVerbose(bool verbose);
    /// One line per warning said more than once since the last call: how many more times.
    static void ReportRepeats();
    /// Also append every line to this file (empty path: stop writing a file). A path that is
    /// not a regular file (a FIFO, a folder) gets one warning and the log stays on stderr.
    static void SetFile(const std::string& path);
    /// Lines go to stderr unless muted (tests mute to keep output readable).
    static void SetStderr(bool enabled);
    /// The least level shown on stderr; lower lines still go to the file and the captures.
    /// The game shows warnings and errors only, unless asked to be verbose.
    static void SetStderrLevel(LogLevel least);

private:
    /// Hands a line to the captures.
    static void Said(LogLevel level, std::string_view text);
};

/// Collects every log line written while it lives. Nested captures each see the lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return _lines; }
    /// Number of lines of that level whose text contains `needle`.
    int Count(std::string_view needle, LogLevel level) const;
    int Count(std::string_view needle) const;
    bool Contains(std::string_view needle) const { return Count(needle) > 0; }
    void Clear() { _lines.clear(); }

private:
    friend class Log;
    std::vector<LogLine> _lines;
};

}  // namespace Engine
