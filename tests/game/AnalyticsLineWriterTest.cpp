/*
 * Checks that analytics lines handed to a background worker end up in the same file as lines
 * written directly. An event becomes a JSON line, the installed sink passes it to the worker, and
 * the worker's report returns through the dispatcher on a later frame. Hence the order in the
 * tests: open the store, install the writer, send, Flush for the file, then Step for the reports.
 * Backend, sink and store are global, so the fixture resets them after each test.
 */
#include "game/AnalyticsLineWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ScratchDir.h"
#include "TestHarness.h"
#include "core/MainThreadDispatcher.h"
#include "game/EventManager.h"
#include "platform/Analytics.h"

using namespace Engine;
using Orvane::Maplewick::GameManagement::AnalyticsLineWriter;
using Orvane::Maplewick::GameManagement::EventManager;
namespace fs = std::filesystem;

namespace {

class AnalyticsLineWriterTest : public Testing::EngineTest {
protected:
    // Flushes first, so that no line is still waiting when the sink and the store are replaced;
    // the engine's own teardown comes last.
    void TearDown() override {
        AnalyticsLineWriter::Flush();
        JsonLinesAnalytics::SetLineSink(nullptr);
        Analytics::SetBackend(nullptr);
        PreferenceStore::OpenInMemory();
        Testing::EngineTest::TearDown();
    }
    // Returns an empty string when the file is missing, so callers need a separate check that
    // something was written.
    static std::string Read(const fs::path& file) {
        std::ifstream in(file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void SendLevelEvents() {
        auto* events = EventManager::Instance();
        events->SendLevelStartEvent(4);
        events->SendLevelFailEvent(4);
        events->SendLevelCompleteEvent(4);
    }
    Testing::ScratchDir scratch{"maplewick_alw"};
};

TEST_F(AnalyticsLineWriterTest, TheWorkerWritesTheSameFileAsADirectWriteAndReportsEachLineBack) {
    Analytics::SetBackend(nullptr);
    PreferenceStore::Open((scratch / "direct").string());
    JsonLinesAnalytics::SetLineSink(nullptr);
    for (int i = 0; i < 20; ++i) Analytics::DesignEvent("Levels:Reached:" + std::to_string(i), i * 1.5f);
    const std::string direct = Read(scratch / "direct" / "analytics.jsonl");

    PreferenceStore::Open((scratch / "worker").string());
    AnalyticsLineWriter::Install();
    // The count is static and runs on across tests, so only the difference from this value means
    // anything.
    const int before = AnalyticsLineWriter::ReportedCount();
    for (int i = 0; i < 20; ++i) Analytics::DesignEvent("Levels:Reached:" + std::to_string(i), i * 1.5f);
    AnalyticsLineWriter::Flush();
    EXPECT_EQ(Read(scratch / "worker" / "analytics.jsonl"), direct);
    // Two missing files would also compare as equal; this rules that out.
    EXPECT_EQ(direct.size() > 0, true);
    // The reports come back through the dispatcher, on the main thread's next frame.
    EXPECT_EQ(AnalyticsLineWriter::ReportedCount(), before);
    Step();
    EXPECT_EQ(AnalyticsLineWriter::ReportedCount(), before + 20);
}

TEST_F(AnalyticsLineWriterTest, TheEventManagerRoutesLevelEventsThroughTheWorker) {
    Analytics::SetBackend(nullptr);
    PreferenceStore::Open((scratch / "data").string());
    // Install is not called in this test. With the sink cleared, reports can arrive only if the
    // event manager connects the worker itself.
    JsonLinesAnalytics::SetLineSink(nullptr);
    const int before = AnalyticsLineWriter::ReportedCount();
    SendLevelEvents();
    AnalyticsLineWriter::Flush();
    Step();
    // Three calls are expected to end as five lines, each reported once, so this count and the
    // lines in the file must agree.
    EXPECT_EQ(AnalyticsLineWriter::ReportedCount(), before + 5);
    std::istringstream lines(Read(scratch / "data" / "analytics.jsonl"));
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) ++count;
    EXPECT_EQ(count, 5);
}

TEST_F(AnalyticsLineWriterTest, AFailedWriteIsLoggedOnTheMainThread) {
    Analytics::SetBackend(nullptr);
    PreferenceStore::Open((scratch / "gone").string());
    AnalyticsLineWriter::Install();
    // The folder goes after the store was opened and the writer installed, so the failure happens
    // in the worker's write.
    fs::remove_all(scratch / "gone");
    Analytics::DesignEvent("x", 1);
    AnalyticsLineWriter::Flush();
    // Flush has already let the write fail, but the message waits for the main thread's next
    // frame; logging straight from the worker would break this check.
    EXPECT_FALSE(log.Contains("Analytics events cannot be written"));
    Step();
    EXPECT_TRUE(log.Contains("Analytics events cannot be written"));
}

}  // namespace
