/*
 * Generates draft levels into a scratch folder, runs the level checker over them and compares file
 * contents between runs, then checks how the command line asks for such a run. The number of
 * levels, difficulty, seed and output folder are plain arguments to RunGenerate and matching
 * fields in the parsed options.
 */
#include "app/GenerateCommand.h"

#include "app/CommandLine.h"
#include "levels/LevelChecker.h"

#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Binary mode keeps line endings as they are on disk, so comparing two results compares bytes. A
// file that cannot be opened gives an empty string.
std::string Slurp(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace

// The drafts make a level folder the checker takes as it stands, and a second run never writes
// over what is there.
TEST(GenerateCommandTest, WritesAFolderTheCheckerAcceptsAndKeepsExistingFiles) {
    Testing::ScratchDir dir("generate");
    const auto out = dir / "drafts";
    std::ostringstream log;
    ASSERT_EQ(Maplewick::App::RunGenerate(3, 65, 11, out.string(), log), 0) << log.str();
    const auto problems = Orvane::Maplewick::Levels::LevelChecker::CheckLines(out);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    const std::string first = Slurp(out / "Scene1.json");
    // This also shows that the file had real content before the comparisons below rely on it.
    EXPECT_NE(first.find("\"name\": \"Draft 1 (seed 11, difficulty 65)\""), std::string::npos);

    std::ostringstream again;
    // Difficulty and seed differ from the first run, so an overwritten Scene1.json would not match
    // the saved text.
    EXPECT_EQ(Maplewick::App::RunGenerate(3, 10, 99, out.string(), again), 1);
    EXPECT_NE(again.str().find("levels.json: exists already"), std::string::npos) << again.str();
    EXPECT_EQ(Slurp(out / "Scene1.json"), first);

    // Into a fresh folder the same seeds give the same bytes.
    std::ostringstream third;
    // One level instead of three: the first draft must not depend on how many are asked for.
    ASSERT_EQ(Maplewick::App::RunGenerate(1, 65, 11, (dir / "again").string(), third), 0);
    EXPECT_EQ(Slurp(dir / "again" / "Scene1.json"), first);
}

TEST(GenerateCommandTest, CommandLineAsksForWhatGenerateNeeds) {
    using Maplewick::App::ParseCommandLine;
    const auto ok = ParseCommandLine({"--generate", "5", "--difficulty", "70", "--out", "d", "--seed", "9"});
    ASSERT_TRUE(ok.options) << ok.error;
    EXPECT_EQ(ok.options->generate, 5);
    EXPECT_EQ(ok.options->difficulty, 70);
    EXPECT_EQ(ok.options->outDir, "d");
    // The expected texts are parts of the message. 101 is one past the top of the range, and the
    // last row gives a generator option without --generate.
    const struct {
        std::vector<std::string> args;
        const char* error;
    } bad[] = {
        {{"--generate", "5"}, "--generate needs --out DIR"},
        {{"--generate", "0", "--out", "d"}, "--generate needs a number"},
        {{"--generate", "2", "--difficulty", "101", "--out", "d"}, "--difficulty needs a whole number from 0 to 100"},
        {{"--difficulty", "5"}, "--difficulty, --bonus and --out go with --generate"},
    };
    for (const auto& b : bad) {
        const auto r = ParseCommandLine(b.args);
        EXPECT_FALSE(r.options);
        EXPECT_NE(r.error.find(b.error), std::string::npos) << r.error;
    }
}
