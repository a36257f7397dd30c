/*
 * Hands argument lists, without a program name, to ParseCommandLine and checks what comes back:
 * filled options when the line is accepted, or empty options and an error text when it is refused.
 * The accepting tests mostly assert the options before reading them, and many print the parser's
 * error as the reason for a failure. The refusing tests pin down which values and which pairs of
 * modes are turned away. The last test holds the help text against a list of flags.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Maplewick::App {
namespace {

TEST(CommandLineTest, ParsesEveryOption) {
    // The options that take a value sit between plain flags, so a parser that consumed one
    // argument too many or too few would upset the fields checked below.
    const auto r = ParseCommandLine({"--data-dir", "/tmp/d", "--headless", "--autoplay", "--levels", "3", "--seed",
                                     "42", "--screenshot-dir", "shots", "--fps", "--reset-progress", "--sound-trace",
                                     "sounds.txt", "--level", "/tmp/MyLevel.json"});
    // A fatal check, because the next line dereferences the options and may do so only when
    // parsing succeeded.
    ASSERT_TRUE(r.options) << r.error;
    const Options& o = *r.options;
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.levels, 3);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.screenshotDir, "shots");
    EXPECT_EQ(o.soundTrace, "sounds.txt");
    EXPECT_TRUE(o.showFps);
    EXPECT_TRUE(o.resetProgress);
    EXPECT_EQ(o.levelFile, "/tmp/MyLevel.json");
    EXPECT_FALSE(o.help);
    // A second line covers options that the first one leaves out. --visit-shop comes with
    // --autoplay here because it is refused on its own, as the table of bad input shows.
    const auto more =
        ParseCommandLine({"--content-dir", "/opt/mw/content", "--verbose", "--no-lock", "--autoplay", "--visit-shop"});
    ASSERT_TRUE(more.options) << more.error;
    EXPECT_EQ(more.options->contentDir, "/opt/mw/content");
    EXPECT_TRUE(more.options->verbose);
    EXPECT_TRUE(more.options->noLock);
    EXPECT_TRUE(more.options->visitShop);
    // The implication runs one way: --autoplay alone leaves the hints off, while --autoplay-hints
    // below switches on both.
    EXPECT_FALSE(more.options->autoplayHints);
    const auto stuck = ParseCommandLine({"--autoplay-hints"});
    ASSERT_TRUE(stuck.options) << stuck.error;
    EXPECT_TRUE(stuck.options->autoplay);  // it is the autoplay, taking hints
    EXPECT_TRUE(stuck.options->autoplayHints);
}

// An empty argument list is a valid command line. It means one level, with a window rather than
// headless, and no screenshot folder.
TEST(CommandLineTest, DefaultsWithNoArguments) {
    const auto r = ParseCommandLine({});
    ASSERT_TRUE(r.options);
    EXPECT_FALSE(r.options->headless);
    EXPECT_EQ(r.options->levels, 1);
    EXPECT_TRUE(r.options->screenshotDir.empty());
}

TEST(CommandLineTest, RejectsBadInputWithOneLine) {
    // Each row is one complete command line that must be refused. The numeric rows cover the
    // edges: "3x" must not pass as 3, zero and negative level counts are out of range, and the
    // twenty nines do not fit even a 64-bit integer. For the seed, 4294967296 is 2^32, one more
    // than an unsigned 32-bit number can hold, and -1 must not wrap round to a large one.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--levels"},
        {"--levels", "0"},
        {"--levels", "-2"},
        {"--levels", "3x"},
        {"--levels", "99999999999999999999"},
        {"--seed", "abc"},
        {"--seed", "-1"},
        {"--seed", "4294967296"},
        {"--data-dir"},
        {"--data-dir", ""},
        {"--screenshot-dir"},
        {"--sound-trace"},
        {"headless"},
        {"--level"},
        {"--stats"},
        {"--visit-shop"},  // the autoplay visits the shop; nobody else would
        // The editor is a session of its own, not a way to play or check levels.
        {"--edit", "--autoplay"},
        {"--edit", "a.json", "--level", "b.json"},
        {"--edit", "--check-levels"},
        // A value that looks like an option means the value was forgotten: "--screenshot-dir
        // --levels" would otherwise make a folder named "--levels".
        {"--screenshot-dir", "--levels", "2"},
        {"--data-dir", "--headless"},
        {"--content-dir", "--verbose"},
        {"--levels", "--seed", "3"},
    };
    for (const auto& args : bad) {
        const auto r = ParseCommandLine(args);
        // The first argument labels a failure, so every row needs at least one entry.
        EXPECT_FALSE(r.options) << args[0];
        EXPECT_FALSE(r.error.empty()) << args[0];
        // The message must be a single line, without even a newline at its end.
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << args[0];
    }
}

// The folder is optional, so the parser has to decide whether the next argument belongs to
// --check-levels. "my/levels" is taken as the folder, while "--headless" starts like an option and
// is left to be parsed as one. --stats is accepted here, though it is refused without
// --check-levels.
TEST(CommandLineTest, CheckLevelsTakesAnOptionalFolder) {
    auto bare = ParseCommandLine({"--check-levels"});
    ASSERT_TRUE(bare.options);
    EXPECT_TRUE(bare.options->checkLevels);
    EXPECT_EQ(bare.options->checkLevelsDir, "");
    auto withDir = ParseCommandLine({"--check-levels", "my/levels", "--headless"});
    ASSERT_TRUE(withDir.options);
    EXPECT_EQ(withDir.options->checkLevelsDir, "my/levels");
    EXPECT_TRUE(withDir.options->headless);
    auto flagNext = ParseCommandLine({"--check-levels", "--headless"});
    ASSERT_TRUE(flagNext.options);
    EXPECT_EQ(flagNext.options->checkLevelsDir, "");
    auto stats = ParseCommandLine({"--check-levels", "my/levels", "--stats"});
    ASSERT_TRUE(stats.options);
    EXPECT_EQ(stats.options->checkLevelsDir, "my/levels");
    EXPECT_TRUE(stats.options->stats);
}

TEST(CommandLineTest, EditTakesAnOptionalLevelFile) {
    // --data-dir follows directly and must not be taken for the level file; it still has to
    // receive its own value, "d".
    auto bare = ParseCommandLine({"--edit", "--data-dir", "d"});
    ASSERT_TRUE(bare.options);
    EXPECT_TRUE(bare.options->edit);
    EXPECT_EQ(bare.options->editFile, "");
    EXPECT_EQ(bare.options->dataDir, "d");
    auto file = ParseCommandLine({"--edit", "my/Level.json"});
    ASSERT_TRUE(file.options);
    EXPECT_EQ(file.options->editFile, "my/Level.json");
}

TEST(CommandLineTest, ShareOptionsTakeTheirValueAndRefuseOtherModes) {
    auto code = ParseCommandLine({"--share-code", "my/Level.json"});
    ASSERT_TRUE(code.options) << code.error;
    EXPECT_EQ(code.options->shareCodeFile, "my/Level.json");
    // The code holds both "-" and "_", which must come through unchanged; a dash inside a value
    // does not make it an option. Sharing goes together with --autoplay, unlike the modes in the
    // loop below.
    auto share = ParseCommandLine({"--share", "AbC-_9", "--autoplay"});
    ASSERT_TRUE(share.options) << share.error;
    EXPECT_EQ(share.options->share, "AbC-_9");
    EXPECT_FALSE(ParseCommandLine({"--share"}).options);
    EXPECT_FALSE(ParseCommandLine({"--share-code"}).options);
    for (const auto& other : std::vector<std::vector<std::string>>{
             {"--level", "x.json"}, {"--edit"}, {"--replay", "r.replay"}, {"--check-levels"}}) {
        // A value is supplied so that the refusal cannot come from a missing one. The error must
        // also name --share, which ties it to the clash of modes.
        std::vector<std::string> args = {"--share", "AAAA"};
        args.insert(args.end(), other.begin(), other.end());
        const auto r = ParseCommandLine(args);
        EXPECT_FALSE(r.options) << other[0];
        EXPECT_NE(r.error.find("--share"), std::string::npos) << r.error;
    }
}

TEST(CommandLineTest, HelpListsEveryFlag) {
    const std::string help = HelpText("maplewick");
    // This list is kept by hand: a new option is covered here only once its flag is added.
    for (const char* flag : {"--data-dir", "--headless", "--autoplay", "--levels", "--seed", "--screenshot-dir",
                             "--sound-trace", "--fps", "--reset-progress", "--check-levels", "--stats", "--level",
                             "--no-lock", "--visit-shop", "--edit", "--share-code", "--share", "--help"}) {
        EXPECT_NE(help.find(flag), std::string::npos) << flag;
    }
    // Asking for help counts as a successful parse with a flag set, not as an error.
    EXPECT_TRUE(ParseCommandLine({"--help"}).options->help);
}

}  // namespace
}  // namespace Maplewick::App
