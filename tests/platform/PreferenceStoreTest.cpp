#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "ScratchDir.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {
class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetStderr(false); }
    void TearDown() override {
        PreferenceStore::OpenInMemory();
        Log::SetStderr(true);
    }
    void WriteFile(const std::string& text) { std::ofstream(dir / "prefs.json") << text; }
    Testing::ScratchDir scratch{"mw_prefs"};
    const fs::path& dir = scratch.Path();
};
}  // namespace

TEST_F(PreferenceStoreTest, ValuesSurviveReopeningAndNoTempFileStays) {
    PreferenceStore::Open(dir.string());
    EXPECT_EQ(PreferenceStore::GetInt("coins", 5), 5);
    PreferenceStore::SetInt("coins", 160);
    PreferenceStore::SetInt("currentLevel", 4);
    PreferenceStore::Open(dir.string());
    EXPECT_EQ(PreferenceStore::GetInt("coins"), 160);
    EXPECT_EQ(PreferenceStore::GetInt("currentLevel", 1), 4);
    EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp"));
}

TEST_F(PreferenceStoreTest, DamagedFilesAreKeptAsideAndDefaultsUsed) {
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"not json", "{\"coins\": 1"},       {"truncated", "{\"coi"},
        {"not an object", "[1,2]"},          {"string value", "{\"coins\": \"ten\"}"},
        {"float value", "{\"coins\": 1.5}"}, {"out of int range", "{\"coins\": 99999999999}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(dir / "prefs.json.bad");
        WriteFile(c.text);
        LogCapture log;
        PreferenceStore::Open(dir.string());
        EXPECT_EQ(PreferenceStore::GetInt("coins", 0), 0);
        EXPECT_EQ(log.Count("damaged", LogLevel::Warning), 1);
        ASSERT_TRUE(fs::exists(dir / "prefs.json.bad"));
        std::ifstream bad(dir / "prefs.json.bad");
        std::string kept((std::istreambuf_iterator<char>(bad)), {});
        EXPECT_EQ(kept, c.text);              // the damaged file is kept byte for byte
        PreferenceStore::SetInt("coins", 3);  // and the store works again
        PreferenceStore::Open(dir.string());
        EXPECT_EQ(PreferenceStore::GetInt("coins", 0), 3);
        fs::remove(dir / "prefs.json");
    }
}

TEST_F(PreferenceStoreTest, ALeftoverTempFileFromAKilledWriteIsHarmless) {
    PreferenceStore::Open(dir.string());
    PreferenceStore::SetInt("coins", 42);
    std::ofstream(dir / "prefs.json.tmp") << "{\"coins\": 4";  // killed mid-write
    PreferenceStore::Open(dir.string());
    EXPECT_EQ(PreferenceStore::GetInt("coins"), 42);
}
