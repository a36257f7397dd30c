/*
 * Checks how integer preferences are saved to and loaded from prefs.json, and what happens when
 * the file or its folder is damaged, unreadable or shared. The store is used through static calls,
 * so its state belongs to the process and each test first points it at the fixture's scratch
 * folder with Open. Tests then change values with SetInt, open the folder again to see what
 * reached the disk, and inspect the files left there. LogCapture objects must exist before the
 * call whose warnings they count.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "ScratchDir.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {
class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetStderr(false); }
    // The store outlives the fixture object, so it is switched away from this test's folder before
    // the next test runs.
    void TearDown() override {
        PreferenceStore::OpenInMemory();
        Log::SetStderr(true);
    }
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the store can open it.
    void WriteFile(const std::string& text) { std::ofstream(dir / "prefs.json") << text; }
    /// The files beside prefs.json whose names start with `prefix`.
    std::vector<fs::path> FilesStarting(const std::string& prefix) {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
        return out;
    }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p);
        // The empty braces make the end-of-stream iterator, so the whole file is copied,
        // whitespace included.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    Testing::ScratchDir scratch{"mw_prefs"};
    // A reference into scratch, which must therefore stay declared first: members are initialised
    // in declaration order.
    const fs::path& dir = scratch.Path();
};
}  // namespace

TEST_F(PreferenceStoreTest, ValuesSurviveReopeningAndNoTempFileStays) {
    PreferenceStore::Open(dir.string());
    EXPECT_EQ(PreferenceStore::GetInt("coins", 5), 5);
    PreferenceStore::SetInt("coins", 160);
    PreferenceStore::SetInt("currentLevel", 4);
    // Opening the same folder again plays the part of a restart.
    PreferenceStore::Open(dir.string());
    EXPECT_EQ(PreferenceStore::GetInt("coins"), 160);
    EXPECT_EQ(PreferenceStore::GetInt("currentLevel", 1), 4);
    EXPECT_TRUE(FilesStarting("prefs.json.tmp").empty());
}

TEST_F(PreferenceStoreTest, EachDamagedFileIsKeptAsideUnderItsOwnNameAndDefaultsUsed) {
    struct Case {
        const char* name;
        const char* text;
        // Text that exactly one warning must contain.
        const char* reason;
    };
    const Case cases[] = {
        {"not json", "{\"coins\": 1", "not valid JSON"},
        {"truncated", "{\"coi", "not valid JSON"},
        {"not an object", "[1,2]", "object"},
        {"string value", "{\"coins\": \"ten\"}", "not an integer"},
        {"float value", "{\"coins\": 1.5}", "not an integer"},
        {"out of int range", "{\"coins\": 99999999999}", "not an integer"},
        // The JSON library would keep the last of the two silently.
        {"duplicate key", "{\"coins\": 5, \"currentLevel\": 2, \"coins\": 900}", "\"coins\": duplicate key"},
    };
    std::vector<std::string> kept;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(c.text);
        // A new capture for each case keeps the counts from adding up across the loop.
        LogCapture log;
        PreferenceStore::Open(dir.string());
        EXPECT_EQ(PreferenceStore::GetInt("coins", 0), 0);
        EXPECT_EQ(log.Count("damaged", LogLevel::Warning), 1);
        EXPECT_EQ(log.Count(c.reason, LogLevel::Warning), 1);
        // The damaged file has left this name, so the save below starts a new one instead of
        // overwriting it.
        EXPECT_FALSE(fs::exists(dir / "prefs.json"));
        kept.push_back(c.text);
        PreferenceStore::SetInt("coins", 3);  // and the store works again
        PreferenceStore::Open(dir.string());
        EXPECT_EQ(PreferenceStore::GetInt("coins", 0), 3);
        fs::remove(dir / "prefs.json");
    }
    // No damaged file replaced an earlier one: each is there, byte for byte.
    std::vector<std::string> found;
    for (const fs::path& p : FilesStarting("prefs.json.bad-")) found.push_back(Read(p));
    // Directory order is unspecified, so both lists are sorted before comparing. Had two of the
    // seven damaged files shared a name, found would be shorter than kept.
    std::sort(found.begin(), found.end());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(found, kept);
}

// A file that is there but cannot be read may hold the player's progress: it is never
// replaced, the game plays on without saving, and says so once.
TEST_F(PreferenceStoreTest, AFileThatExistsButCannotBeReadIsNeverOverwritten) {
    struct Case {
        const char* name;
        std::function<bool()> make;  // false: cannot be set up here
    };
    const Case cases[] = {
        {"read fails (I/O error)",
         [&] {
             fs::create_symlink("/proc/self/mem", dir / "prefs.json");  // opens, but reading offset 0 fails
             return true;
         }},
        {"no read permission",
         [&] {
             WriteFile("{\"coins\": 77}");
             fs::permissions(dir / "prefs.json", fs::perms::none);
             return ::geteuid() != 0;  // root reads it anyway
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the link itself, not its target, so the next case can create its own file.
        fs::remove(dir / "prefs.json");
        if (!c.make()) continue;
        // symlink_status does not follow the link, so a save that renamed a regular file over it
        // would show up as a changed type.
        const auto before = fs::symlink_status(dir / "prefs.json").type();
        LogCapture log;
        PreferenceStore::Open(dir.string());
        EXPECT_FALSE(PreferenceStore::SavingEnabled());
        PreferenceStore::SetInt("coins", 5);
        PreferenceStore::SetInt("currentLevel", 3);
        EXPECT_EQ(PreferenceStore::GetInt("coins", 0), 5);  // play goes on in memory
        // One Open and two changes must together produce a single warning.
        EXPECT_EQ(log.Count("Cannot read", LogLevel::Warning), 1);
        EXPECT_NE(PreferenceStore::Notice().find("without saving"), std::string::npos);
        EXPECT_EQ(fs::symlink_status(dir / "prefs.json").type(), before);
        EXPECT_TRUE(FilesStarting("prefs.json.bad").empty());
        EXPECT_TRUE(FilesStarting("prefs.json.tmp").empty());
        // Gives the plain file its permissions back. The link is left out because fs::permissions
        // would follow it to its target.
        if (!fs::is_symlink(dir / "prefs.json")) fs::permissions(dir / "prefs.json", fs::perms::owner_all);
    }
}

TEST_F(PreferenceStoreTest, AFolderThatCannotBeWrittenWarnsOnceAndPlayGoesOn) {
    PreferenceStore::Open(dir.string());
    PreferenceStore::SetInt("coins", 1);
    // The folder is replaced by a plain file: no write can succeed, root or not.
    fs::remove_all(dir);
    std::ofstream(dir) << "not a folder";
    LogCapture log;
    // Ten saves fail, for the values 2 to 11. Memory must still hold 11, and the log only one
    // line.
    for (int i = 2; i < 12; ++i) PreferenceStore::SetInt("coins", i);
    EXPECT_EQ(PreferenceStore::GetInt("coins", 0), 11);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Count("cannot be saved", LogLevel::Warning), 1);
    EXPECT_NE(PreferenceStore::Notice().find("cannot be saved"), std::string::npos);
    // Makes dir a folder again before the fixture is torn down.
    fs::remove(dir);
    fs::create_directories(dir);
}

// Two processes saving into one folder: each write has a temp file of its own, so no rename
// fails and no half-written file of the other is published.
TEST_F(PreferenceStoreTest, TwoProcessesSavingIntoOneFolderNeverFailEachOther) {
    PreferenceStore::Open(dir.string());
    // Forking after Open gives both processes a store already set to the same folder.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    const std::string key = child == 0 ? "child" : "parent";
    LogCapture log;
    for (int i = 1; i <= 300; ++i) PreferenceStore::SetInt(key, i);
    // _exit skips destructors and exit handlers, so the child neither cleans up the parent's
    // scratch folder nor goes on to run further tests. Its exit code reports whether it logged
    // anything.
    if (child == 0) ::_exit(log.Lines().empty() ? 0 : 1);
    int status = 0;
    // Waiting first ensures that the child has finished writing before the folder is examined.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other process failed a save";
    // The streamed text is evaluated only when the check fails, so Lines()[0] is never read from
    // an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
    LogCapture reopen;
    PreferenceStore::Open(dir.string());
    // Only the file's validity is checked, not which process's values ended up in it.
    EXPECT_EQ(reopen.Count("damaged"), 0);
    EXPECT_TRUE(FilesStarting("prefs.json.tmp").empty());
}

TEST_F(PreferenceStoreTest, ALeftoverTempFileFromAKilledWriteIsHarmlessAndCleanedUp) {
    PreferenceStore::Open(dir.string());
    PreferenceStore::SetInt("coins", 42);
    std::ofstream(dir / "prefs.json.tmp-4242-7") << "{\"coins\": 4";  // killed mid-write
    std::ofstream(dir / "notes.txt") << "not ours";
    PreferenceStore::Open(dir.string());
    EXPECT_EQ(PreferenceStore::GetInt("coins"), 42);
    // Cleanup must go by name: the temp file disappears, while notes.txt and the saved value stay.
    PreferenceStore::RemoveLeftoverTemps();
    EXPECT_TRUE(FilesStarting("prefs.json.tmp").empty());
    EXPECT_TRUE(fs::exists(dir / "notes.txt"));
    EXPECT_EQ(PreferenceStore::GetInt("coins"), 42);
}
