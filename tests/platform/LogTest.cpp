#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "ScratchDir.h"
#include "platform/Log.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {
class LogTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetStderr(false); }
    void TearDown() override {
        Log::SetFile("");
        Log::ReportRepeats();
        Log::SetStderr(true);
    }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static int Occurrences(const std::string& text, const std::string& needle) {
        int n = 0;
        for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
        return n;
    }
    Testing::ScratchDir scratch{"mw_log"};
};
}  // namespace

// A warning that comes every frame or every shot is said once; the end of the run says how
// often it came. A warning naming a varying file is grouped by the cause it is given.
TEST_F(LogTest, RepeatedWarningsAreSaidOnceWithACountAtTheEnd) {
    const fs::path file = scratch / "maplewick.log";
    Log::SetFile(file.string());
    LogCapture log;
    for (int i = 0; i < 10; ++i) Log::Warning("Analytics events cannot be written to x");
    for (int i = 0; i < 4; ++i) Log::Warning("screenshot:dir", "Screenshot dir/shot_000" + std::to_string(i));
    Log::Warning("Something else");
    Log::Error("An error");
    Log::Error("An error");  // errors are all said
    Log::ReportRepeats();
    const std::string text = Read(file);
    EXPECT_EQ(Occurrences(text, "Analytics events cannot be written to x"), 2) << text;  // the line and its count
    EXPECT_EQ(Occurrences(text, "9 more times: Analytics events cannot be written to x"), 1) << text;
    EXPECT_EQ(Occurrences(text, "Screenshot dir/shot_000"), 2) << text;
    EXPECT_EQ(Occurrences(text, "3 more times: Screenshot dir/shot_0000"), 1) << text;
    EXPECT_EQ(Occurrences(text, "Something else"), 1) << text;
    EXPECT_EQ(Occurrences(text, "An error"), 2) << text;
    EXPECT_EQ(log.Count("Analytics events cannot be written"), 10);  // captures see every call
}

// A log path that is a FIFO (nobody reading) or a folder: one warning naming it, lines still
// reach the terminal and the captures, nothing blocks.
TEST_F(LogTest, ALogPathThatIsNotARegularFileGetsOneWarningAndLoggingGoesOn) {
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        const fs::path path = scratch / (std::string(name) + ".log");
        make(path);
        LogCapture log;
        Log::SetFile(path.string());  // a FIFO opened for writing would wait here for a reader
        for (int i = 0; i < 3; ++i) Log::Info("a line");
        Log::SetFile(path.string());
        EXPECT_EQ(log.Count(path.string(), LogLevel::Warning), 2);  // once per time it is named
        EXPECT_EQ(log.Count("the log goes to the terminal only"), 2);
        EXPECT_EQ(log.Count("a line"), 3);
        EXPECT_FALSE(fs::is_regular_file(path));
    }
}
