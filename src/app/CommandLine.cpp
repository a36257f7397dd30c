/*
 * Turns the program's arguments into an Options value, or into one line of error text, and builds
 * the help text. The parser walks the list once from left to right, filling a local Options as it
 * goes, and the first bad word ends the walk with an error and no options. Only after the whole
 * list is read does it check which options may go together, so the order of flags on the command
 * line does not matter for those rules. Nothing here acts on an option: the caller gets the values
 * and decides what to run.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <limits>

namespace Maplewick::App {

namespace {

// Reads all of `text` as a base-ten number of at least `min`, writing `out` only on success. T has
// to be the same type for `min` and `out`, and it sets the upper limit: a number too large for T
// fails instead of wrapping.
template <typename T>
bool ParseNumber(const std::string& text, T min, T& out) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use and still reports success, so the `ptr
    // != end` test is what refuses "12x". Empty text, a leading space and a leading '+' already
    // fail through `ec`, as does a minus sign when T is unsigned.
    if (ec != std::errc{} || ptr != end || value < min) {
        return false;
    }
    out = value;
    return true;
}

}  // namespace

// Each pass of the loop handles one option together with its value, if it takes one. A repeated
// option with a value overwrites the earlier one, so "--seed 1 --seed 2" ends with 2. --help is
// only recorded like any other flag, so a mistake elsewhere on the line still gives an error.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the word after the current option as its value. Only a double dash marks an option
        // here, so in "--levels -1" the "-1" is taken and it is the range check that turns it
        // down.
        auto value = [&](std::string& out) {
            // "--screenshot-dir --levels" forgot the folder: the next option is not a value.
            if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].rfind("--", 0) == 0) {
                return false;
            }
            // Moving `i` on consumes the word; otherwise the next pass would read it as an option
            // and report it as unknown.
            out = args[++i];
            return true;
        };
        // Fresh for each argument, so when a number is missing the error reads "got ''" and not
        // some earlier option's value.
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--autoplay-hints") {
            // Switching autoplay on here too lets the checks after the loop look at one flag:
            // "--autoplay-hints --visit-shop" is accepted without --autoplay.
            o.autoplay = true;
            o.autoplayHints = true;
        } else if (a == "--fps") {
            o.showFps = true;
        } else if (a == "--reset-progress") {
            o.resetProgress = true;
        } else if (a == "--check-levels") {
            o.checkLevels = true;
            // The folder is optional: a following word that is not a flag names it.
            if (i + 1 < args.size() && !args[i + 1].empty() && args[i + 1].rfind("--", 0) != 0) {
                o.checkLevelsDir = args[++i];
            }
        } else if (a == "--edit") {
            o.edit = true;
            // The same optional word as for --check-levels. An empty argument is not taken as the
            // file; the next pass meets it and reports it as an unknown option.
            if (i + 1 < args.size() && !args[i + 1].empty() && args[i + 1].rfind("--", 0) != 0) {
                o.editFile = args[++i];
            }
        } else if (a == "--stats") {
            o.stats = true;
        } else if (a == "--generate") {
            // The order matters: `value` fills `v` before ParseNumber reads it. The upper limit is
            // tested after the number is stored, which does no harm since the error return drops
            // `o`.
            if (!value(v) || !ParseNumber(v, 1, o.generate) || o.generate > 10000) {
                return {std::nullopt, "--generate needs a number of levels from 1 to 10000, got '" + v + "'"};
            }
        } else if (a == "--difficulty") {
            if (!value(v) || !ParseNumber(v, 0, o.difficulty) || o.difficulty > 100) {
                return {std::nullopt, "--difficulty needs a whole number from 0 to 100, got '" + v + "'"};
            }
            // The default of 50 looks the same as a typed 50, so this flag is what lets
            // "--difficulty 50" without --generate be refused.
            o.difficultySet = true;
        } else if (a == "--bonus") {
            o.bonus = true;
        } else if (a == "--out") {
            if (!value(o.outDir)) {
                return {std::nullopt, "--out needs a folder"};
            }
        } else if (a == "--level") {
            if (!value(o.levelFile)) {
                return {std::nullopt, "--level needs a level file"};
            }
        } else if (a == "--share-code") {
            if (!value(o.shareCodeFile)) {
                return {std::nullopt, "--share-code needs a level file"};
            }
        } else if (a == "--share") {
            if (!value(o.share)) {
                return {std::nullopt, "--share needs the code of a share link"};
            }
        } else if (a == "--visit-shop") {
            o.visitShop = true;
        } else if (a == "--no-lock") {
            o.noLock = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--content-dir") {
            if (!value(o.contentDir)) {
                return {std::nullopt, "--content-dir needs a folder"};
            }
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) {
                return {std::nullopt, "--data-dir needs a folder"};
            }
        } else if (a == "--screenshot-dir") {
            if (!value(o.screenshotDir)) {
                return {std::nullopt, "--screenshot-dir needs a folder"};
            }
        } else if (a == "--sound-trace") {
            if (!value(o.soundTrace)) {
                return {std::nullopt, "--sound-trace needs a file"};
            }
        } else if (a == "--record") {
            if (!value(o.record)) {
                return {std::nullopt, "--record needs a file or a folder"};
            }
        } else if (a == "--replay") {
            if (!value(o.replay)) {
                return {std::nullopt, "--replay needs a replay file"};
            }
        } else if (a == "--levels") {
            if (!value(v) || !ParseNumber(v, 1, o.levels)) {
                return {std::nullopt, "--levels needs a whole number of 1 or more, got '" + v + "'"};
            }
        } else if (a == "--seed") {
            // The upper limit needs no test of its own: 4294967296 does not fit 32 bits, so
            // ParseNumber fails, and "-1" fails because the type is unsigned.
            if (!value(v) || !ParseNumber<std::uint32_t>(v, 0u, o.seed)) {
                return {std::nullopt, "--seed needs a whole number from 0 to 4294967295, got '" + v + "'"};
            }
        } else {
            return {std::nullopt, "unknown option '" + a + "' (see --help)"};
        }
    }
    // From here on the rules concern combinations. An empty string means the option was not given,
    // which holds because `value` never accepts an empty word.
    if (!o.replay.empty() && (o.autoplay || !o.record.empty())) {
        return {std::nullopt, "--replay plays a recorded run: it goes with neither --autoplay nor --record"};
    }
    if (o.visitShop && !o.autoplay) {
        return {std::nullopt, "--visit-shop goes with --autoplay"};
    }
    // --edit with --share is not tested here; the next check catches that pair.
    if (o.edit && (o.autoplay || !o.replay.empty() || !o.levelFile.empty() || o.checkLevels)) {
        return {std::nullopt,
                "--edit opens the level editor: it goes with none of --autoplay, --replay, --level and "
                "--check-levels"};
    }
    if (!o.share.empty() && (!o.levelFile.empty() || o.edit || !o.replay.empty() || o.checkLevels)) {
        return {std::nullopt,
                "--share plays a shared level: it goes with none of --level, --edit, --replay and "
                "--check-levels"};
    }
    // ParseNumber demands at least 1 for --generate, so 0 can only mean it was absent. This check
    // and the next make --generate and --out require each other.
    if (o.generate > 0 && o.outDir.empty()) {
        return {std::nullopt, "--generate needs --out DIR, the folder the level files go into"};
    }
    if (o.generate == 0 && (o.difficultySet || o.bonus || !o.outDir.empty())) {
        return {std::nullopt, "--difficulty, --bonus and --out go with --generate"};
    }
    if (o.stats && !o.checkLevels) {
        return {std::nullopt, "--stats goes with --check-levels"};
    }
    return {o, {}};
}

// The defaults quoted in the text (1 level, seed 1, difficulty 50) are typed by hand and repeat
// the initial values in Options, so change both together. Descriptions start at column 24, and
// longer ones continue there on the next line.
std::string HelpText(const std::string& program) {
    return "Usage: " + program +
           " [options]\n"
           "  --data-dir DIR        keep preferences and the log in DIR\n"
           "  --headless            run without a window, with fixed time steps\n"
           "  --autoplay            let the game play itself\n"
           "  --autoplay-hints      --autoplay, losing each level with poison twice, then taking the hint\n"
           "  --levels N            levels to play with --autoplay before quitting (default 1)\n"
           "  --visit-shop          with --autoplay: open the shop on each win screen and unlock a tree\n"
           "  --seed S              random seed for a repeatable run (default 1)\n"
           "  --screenshot-dir DIR  write PNG screenshots into DIR\n"
           "  --sound-trace FILE    write the time and name of every sound played into FILE\n"
           "  --fps                 show the frame rate\n"
           "  --reset-progress      start from a fresh save\n"
           "  --check-levels [DIR]  check the level files (default: the game's own) and quit\n"
           "  --stats               with --check-levels: print the solver's measures of each level\n"
           "  --generate N          write N generated level files (Scene1.json ... and levels.json) and quit;\n"
           "                        --seed S is the first level's seed, the next ones count on from it\n"
           "  --difficulty D        with --generate: the target difficulty, 0 (gentle) to 100 (default 50)\n"
           "  --bonus               with --generate: bonus levels (a trail of coins, nothing to avoid)\n"
           "  --out DIR             with --generate: the folder to write into (made if missing)\n"
           "  --level FILE          play this one level file (its images still come from the content folder)\n"
           "  --edit [FILE]         open the level editor on FILE, or on a new level saved into the data\n"
           "                        folder's levels/\n"
           "  --share-code FILE     print the code that shares the level FILE in a link (#level=CODE) and quit\n"
           "  --share CODE          judge the level a share link carries and play it if the checker accepts it\n"
           "  --record PATH         write a replay of every level played: PATH/level-N.replay when PATH is a\n"
           "                        folder (or ends in /), else PATH holds the last level played\n"
           "  --replay FILE         play a replay back (headless or in the window) and check it ends as recorded\n"
           "  --content-dir DIR     read levels and resources from DIR (default: found beside the game)\n"
           "  --no-lock             play even if the data folder cannot be locked (a second game could\n"
           "                        then write over this one's progress)\n"
           "  --verbose             also log the developer's debug lines, and show every line in the\n"
           "                        terminal, not only results, warnings and errors\n"
           "  --help                show this help\n";
}

}  // namespace Maplewick::App
