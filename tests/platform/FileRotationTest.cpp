#include "platform/FileRotation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "ScratchDir.h"
#include "platform/Analytics.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {
std::string Read(const fs::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), {}};
}
}  // namespace

// The files the game appends to for as long as it is played stop growing at a size: the old
// part is kept once as "<file>.1" and a new file starts.
TEST(FileRotationTest, TheLogAndTheAnalyticsFileRotateAtTheirSize) {
    struct Case {
        const char* file;
        std::function<void()> append;  // one more line, as the game writes it
    };
    const Case cases[] = {
        {"maplewick.log", [] { Log::Info("one more line"); }},
        {"analytics.jsonl", [] { Analytics::ProgressionEvent(ProgressionStatus::Start, "Level 1", 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Testing::ScratchDir dir{"mw_rotation"};
        const fs::path path = dir / c.file;
        Log::SetStderr(false);
        PreferenceStore::Open(dir.Path().string());
        Analytics::SetBackend(nullptr);
        const std::string old(FileRotation::kDefaultMaxBytes, 'x');
        std::ofstream(path) << old;
        std::ofstream(path.string() + ".1") << "the one before";
        if (std::string(c.file) == "maplewick.log") Log::SetFile(path.string());
        c.append();
        c.append();
        EXPECT_EQ(Read(path.string() + ".1"), old);  // one previous file, the older one gone
        EXPECT_LT(fs::file_size(path), 200u);
        Log::SetFile("");
        PreferenceStore::OpenInMemory();
        Log::SetStderr(true);
    }
}

TEST(FileRotationTest, ALogGrowingDuringARunRotatesWithoutARestart) {
    Testing::ScratchDir dir{"mw_rotation_run"};
    const fs::path path = dir / "maplewick.log";
    Log::SetStderr(false);
    Log::SetFile(path.string());
    const std::string line(1000, 'y');
    for (int i = 0; i < 1100; ++i) Log::Info(line);
    Log::SetFile("");
    Log::SetStderr(true);
    EXPECT_TRUE(fs::exists(path.string() + ".1"));
    EXPECT_LE(fs::file_size(path.string() + ".1"), FileRotation::kDefaultMaxBytes + line.size() + 1);
    EXPECT_LT(fs::file_size(path), FileRotation::kDefaultMaxBytes);
}

// A whole-file write that does not finish leaves the earlier file as it was and no stray
// temp beside it; one that finishes replaces it at once.
TEST(FileRotationTest, AWholeFileIsPublishedOnlyWhenFullyWritten) {
    Testing::ScratchDir dir{"mw_whole"};
    const fs::path path = dir / "shot_0001.png";
    std::ofstream(path) << "earlier picture";
    const bool failed = FileRotation::WriteWhole(path.string(), [](const std::string& tmp) {
        std::ofstream(tmp) << "half a pic";
        return false;
    });
    EXPECT_FALSE(failed);
    EXPECT_EQ(Read(path), "earlier picture");
    const bool written = FileRotation::WriteWhole(path.string(), [](const std::string& tmp) {
        std::ofstream(tmp) << "new picture";
        return true;
    });
    EXPECT_TRUE(written);
    EXPECT_EQ(Read(path), "new picture");
    int files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.Path())) ++files;
    EXPECT_EQ(files, 1);
}
