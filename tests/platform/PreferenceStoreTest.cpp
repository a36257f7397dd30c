#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <vector>

#include <fmt/format.h>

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

// The store reads one flat object; nesting is refused by a single pass before any parser
// runs, so a short file nested tens of thousands deep costs neither seconds nor gigabytes.
TEST_F(PreferenceStoreTest, DeepNestingIsDamageFoundBeforeTheFileIsParsed) {
    WriteFile("{\"coins\": " + std::string(50000, '[') + std::string(50000, ']') + "}");
    LogCapture log;
    PreferenceStore::Open(dir.string());
    EXPECT_EQ(log.Count("deeper than 16 levels", LogLevel::Warning), 1);
    EXPECT_EQ(FilesStarting("prefs.json.bad-").size(), 1u);
    EXPECT_TRUE(PreferenceStore::SavingEnabled());
}

namespace {
long MaxRssKiB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
}  // namespace

// The worst files of the largest size read: each loads or is refused, and the process's peak
// memory grows by a bounded amount (the time is measured in the benchmark).
TEST_F(PreferenceStoreTest, AOneMebibyteWorstCaseFileLoadsOrIsRefusedInBoundedMemory) {
    const std::size_t n = PreferenceStore::kMaxFileBytes;
    std::string wide = "{";
    for (int i = 0; wide.size() < n - 32; ++i) wide += fmt::format("\"k{}\": {}, ", i, i);
    wide += "\"last\": 1}";
    std::string deepInString = "{\"a\": \"" + std::string(n - 16, '[') + "\"}";
    std::string nestedThenDuplicate = "{\"a\": 1, " + std::string(15, '[') + "]]]]]]]]]]]]]]], \"a\": 2}";
    const std::pair<const char*, std::string> cases[] = {
        {"nested a mebibyte deep", std::string(n / 2, '[') + std::string(n / 2, ']')},
        {"objects a mebibyte deep",
         [&] {
             std::string s;
             while (s.size() + 6 < n) s += "{\"a\":";
             return s;
         }()},
        {"a mebibyte of distinct keys", wide},
        {"brackets inside a string", deepInString},
        {"a duplicate after nesting", nestedThenDuplicate},
    };
    const long before = MaxRssKiB();
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        ASSERT_LE(text.size(), n);
        WriteFile(text);
        LogCapture log;
        PreferenceStore::Open(dir.string());
        EXPECT_TRUE(PreferenceStore::SavingEnabled());
        fs::remove(dir / "prefs.json");
    }
    // The tree of a mebibyte of keys takes tens of mebibytes; quadratic paths took gigabytes.
    EXPECT_LT(MaxRssKiB() - before, 200 * 1024) << "peak memory grew by " << (MaxRssKiB() - before) << " KiB";
}

// Counters are kept within their ranges: too large is brought down and written back, below
// the range is damage (a copy is kept, one warning) and that key starts from its default.
TEST_F(PreferenceStoreTest, StoredValuesAreKeptWithinTheirRangesAndWrittenBack) {
    struct Case {
        const char* name;
        const char* text;
        std::map<std::string, int> expected;  // -999: the key is absent (its default is used)
        bool copyKept;
    };
    const Case cases[] = {
        {"too many coins",
         R"({"coins": 2147483647, "currentLevel": 5})",
         {{"coins", 999999}, {"currentLevel", 5}},
         false},
        {"flower stage past the last",
         R"({"FlowerCount": 2147483647, "FlowerTypeCount": 99})",
         {{"FlowerCount", 4}, {"FlowerTypeCount", 7}},
         false},
        {"level past the last", R"({"currentLevel": 2147483647})", {{"currentLevel", 9999}}, false},
        {"negative coins", R"({"coins": -5, "currentLevel": 7})", {{"coins", -999}, {"currentLevel", 7}}, true},
        {"level zero", R"({"currentLevel": 0, "coins": 40})", {{"currentLevel", -999}, {"coins", 40}}, true},
        {"negative won-level count",
         R"({"WithoutBonusLevelIndex": -2147483648})",
         {{"WithoutBonusLevelIndex", -999}},
         true},
        // No tree chosen is stored as -1; a key of no range (a later version's) is kept as it is.
        {"in range",
         R"({"ShopTree": -1, "SomeLaterKey": 2147483647})",
         {{"ShopTree", -1}, {"SomeLaterKey", 2147483647}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const fs::path& p : FilesStarting("prefs.json")) fs::remove(p);
        WriteFile(c.text);
        LogCapture log;
        PreferenceStore::Open(dir.string());
        for (const auto& [key, value] : c.expected) {
            EXPECT_EQ(PreferenceStore::GetInt(key, -999), value) << key;
            // What is on disk is what the game plays with.
            const std::string onDisk = Read(dir / "prefs.json");
            if (value == -999)
                EXPECT_EQ(onDisk.find("\"" + key + "\""), std::string::npos) << onDisk;
            else
                EXPECT_NE(onDisk.find(fmt::format("\"{}\": {}", key, value)), std::string::npos) << onDisk;
        }
        const auto copies = FilesStarting("prefs.json.bad-");
        EXPECT_EQ(copies.size(), c.copyKept ? 1u : 0u);
        if (c.copyKept && !copies.empty()) {
            EXPECT_EQ(Read(copies[0]), c.text);
        }
        EXPECT_EQ(static_cast<int>(log.Lines().size()), std::strcmp(c.name, "in range") == 0 ? 0 : 1);
    }
}

TEST_F(PreferenceStoreTest, WritesAndIncrementsSaturateAtTheRangeAndAtTheEndsOfInt) {
    PreferenceStore::OpenInMemory();
    PreferenceStore::SetInt("coins", -40);
    EXPECT_EQ(PreferenceStore::GetInt("coins", 1), 0);
    PreferenceStore::SetInt("FlowerCount", 4);
    PreferenceStore::AddInt("FlowerCount", 1);
    EXPECT_EQ(PreferenceStore::GetInt("FlowerCount"), 4);
    PreferenceStore::SetInt("unranged", std::numeric_limits<int>::max());
    PreferenceStore::AddInt("unranged", 1);
    EXPECT_EQ(PreferenceStore::GetInt("unranged"), std::numeric_limits<int>::max());
    PreferenceStore::AddInt("fresh", -3, 1);
    EXPECT_EQ(PreferenceStore::GetInt("fresh"), -2);
}

// A save the player made read-only stays so: the game says it cannot save and plays on.
TEST_F(PreferenceStoreTest, AReadOnlySaveIsNeverReplaced) {
    WriteFile("{\"coins\": 12}");
    fs::permissions(dir / "prefs.json", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    LogCapture log;
    PreferenceStore::Open(dir.string());
    EXPECT_EQ(PreferenceStore::GetInt("coins"), 12);
    PreferenceStore::SetInt("coins", 30);
    EXPECT_EQ(PreferenceStore::GetInt("coins"), 30);
    EXPECT_FALSE(PreferenceStore::SavingEnabled());
    EXPECT_NE(PreferenceStore::Notice().find("read-only; the game cannot save"), std::string::npos);
    EXPECT_EQ(Read(dir / "prefs.json"), "{\"coins\": 12}");
    EXPECT_EQ(fs::status(dir / "prefs.json").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(log.Lines().size(), 1u);
}

// What is not a regular file is never opened in a way that could block, nor replaced.
TEST_F(PreferenceStoreTest, AFifoOrAFolderInPlaceOfTheSaveIsNamedAndLeftAlone) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"FIFO", [&] { ASSERT_EQ(::mkfifo((dir / "prefs.json").c_str(), 0644), 0); }},
        {"folder", [&] { fs::create_directory(dir / "prefs.json"); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(dir / "prefs.json");
        make();
        const auto type = fs::symlink_status(dir / "prefs.json").type();
        LogCapture log;
        PreferenceStore::Open(dir.string());  // a FIFO without a writer would block here for good
        PreferenceStore::SetInt("coins", 3);
        EXPECT_FALSE(PreferenceStore::SavingEnabled());
        EXPECT_NE(PreferenceStore::Notice().find("not a regular file"), std::string::npos);
        EXPECT_EQ(fs::symlink_status(dir / "prefs.json").type(), type);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    fs::remove_all(dir / "prefs.json");
}

TEST_F(PreferenceStoreTest, ADataFolderThatCannotBeCreatedIsSaidSo) {
    std::ofstream(dir / "file") << "x";
    LogCapture log;
    PreferenceStore::Open((dir / "file" / "data").string());
    EXPECT_FALSE(PreferenceStore::SavingEnabled());
    EXPECT_EQ(log.Count("Cannot create the data folder", LogLevel::Warning), 1);
    EXPECT_EQ(log.Count("Cannot read"), 0);
}

// A file near the size cap, pretty-printed on the next save, grew past the cap: the start
// after it threw the whole file away as damaged.
TEST_F(PreferenceStoreTest, ASaveNeverWritesAFileTheNextStartWouldRefuse) {
    std::string wide = "{";
    for (int i = 0; wide.size() < PreferenceStore::kMaxFileBytes - 64; ++i) wide += fmt::format("\"k{}\":{},", i, i);
    wide += "\"last\":1}";
    WriteFile(wide);
    PreferenceStore::Open(dir.string());
    ASSERT_EQ(PreferenceStore::GetInt("last"), 1);
    PreferenceStore::SetInt("coins", 5);  // still fits when written compactly
    LogCapture log;
    PreferenceStore::Open(dir.string());
    EXPECT_EQ(log.Count("damaged"), 0);
    EXPECT_EQ(PreferenceStore::GetInt("coins"), 5);
    for (int i = 0; i < 20; ++i) PreferenceStore::SetInt(fmt::format("more{}", i), 123456789);  // no longer fits
    EXPECT_NE(PreferenceStore::Notice().find("would take more than"), std::string::npos);
    PreferenceStore::Open(dir.string());
    EXPECT_EQ(PreferenceStore::GetInt("coins"), 5);  // the last file that fitted is kept
    EXPECT_TRUE(FilesStarting("prefs.json.bad-").empty());
}
