/*
 * Checks analytics through two backends: a JSON-lines file in the preference store's folder, and
 * an in-memory recorder. A null backend selects the file one, and the file tests set it after
 * choosing the store, whose state decides whether anything is written. Backend and store are
 * shared by the whole process, so the fixture resets both after each test.
 */
#include "platform/Analytics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ScratchDir.h"
#include "TestHarness.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {
class AnalyticsTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        Testing::EngineTest::SetUp();
        JsonLinesAnalytics::SetLineSink(nullptr);
    }
    void TearDown() override {
        Analytics::SetBackend(nullptr);
        PreferenceStore::OpenInMemory();
        Testing::EngineTest::TearDown();
    }
    // A missing file gives an empty list, while a malformed or half-written line makes parse throw
    // and fails the test.
    std::vector<nlohmann::json> ReadLines() {
        std::vector<nlohmann::json> out;
        std::ifstream in(dir / "analytics.jsonl");
        std::string line;
        while (std::getline(in, line)) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    Testing::ScratchDir scratch{"maplewick_an"};
    // Declared after scratch because its initialiser uses it, and members are initialised in
    // declaration order.
    const fs::path dir = scratch / "data";
};
}  // namespace

TEST_F(AnalyticsTest, EventsAppendOneJsonLineEachBesideThePreferences) {
    PreferenceStore::Open(dir.string());
    Analytics::SetBackend(nullptr);
    Analytics::ProgressionEvent(ProgressionStatus::Start, "Level 7", 0);
    // Each event is on disk as soon as it was sent.
    ASSERT_EQ(ReadLines().size(), 1u);
    Analytics::DesignEvent("Levels:Reached:7", 95.5f);
    Analytics::ProgressionEvent(ProgressionStatus::Fail, "Level 7");

    auto lines = ReadLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["type"], "progression");
    EXPECT_EQ(lines[0]["status"], "Start");
    EXPECT_EQ(lines[0]["name"], "Level 7");
    EXPECT_EQ(lines[0]["score"], 0);
    EXPECT_EQ(lines[1]["type"], "design");
    EXPECT_EQ(lines[1]["name"], "Levels:Reached:7");
    // 95.5 is exact in binary, so the way from float through text to double loses nothing.
    EXPECT_DOUBLE_EQ(lines[1]["value"].get<double>(), 95.5);
    EXPECT_EQ(lines[2]["status"], "Fail");
}

TEST_F(AnalyticsTest, NothingIsWrittenWhileTheStoreIsInMemory) {
    // Opening the folder first shows that switching to memory ends file output.
    PreferenceStore::Open(dir.string());
    PreferenceStore::OpenInMemory();
    Analytics::SetBackend(nullptr);
    Analytics::DesignEvent("x", 1);
    EXPECT_TRUE(JsonLinesAnalytics::FilePath().empty());
    EXPECT_FALSE(fs::exists(dir / "analytics.jsonl"));
}

TEST_F(AnalyticsTest, RecorderKeepsEventsInOrder) {
    auto rec = std::make_shared<RecordingAnalytics>();
    Analytics::SetBackend(rec);
    Analytics::ProgressionEvent(ProgressionStatus::Complete, "Level 2", 0);
    Analytics::DesignEvent("Levels:Duration:2", 3.25f);
    ASSERT_EQ(rec->events.size(), 2u);
    // An event sent with score 0 must equal one built without a score.
    EXPECT_EQ(rec->events[0], AnalyticsEvent::Progression(ProgressionStatus::Complete, "Level 2"));
    EXPECT_EQ(rec->events[1], AnalyticsEvent::Design("Levels:Duration:2", 3.25f));
}
