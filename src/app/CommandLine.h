#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Maplewick::App {

/// What the player or a script asked for on the command line.
struct Options {
    std::string dataDir;         ///< where preferences live; empty: the system's per-user folder
    bool headless = false;       ///< no window; fixed time steps
    bool autoplay = false;       ///< the game plays itself
    bool autoplayHints = false;  ///< the autoplay loses twice where it can, then takes the hint
    int levels = 1;              ///< levels to play in autoplay before quitting
    std::uint32_t seed = 1;      ///< random seed, for repeatable runs
    std::string screenshotDir;   ///< write screenshots here; empty: none
    std::string soundTrace;      ///< log every sound played (mix time and cue) here; empty: none
    bool showFps = false;
    bool resetProgress = false;
    bool help = false;
    bool checkLevels = false;    ///< validate the level files and quit
    std::string checkLevelsDir;  ///< the folder to check; empty: the game's own levels
    bool stats = false;          ///< with --check-levels: the solver's measures per level
    int generate = 0;            ///< write this many generated level files and quit (0: none)
    int difficulty = 50;         ///< with --generate: the target difficulty, 0 to 100
    bool difficultySet = false;
    bool bonus = false;         ///< with --generate: bonus levels (a coin trail, no hazards)
    std::string outDir;         ///< with --generate: the folder the files go into
    std::string levelFile;      ///< play this one level file instead of the level list
    std::string contentDir;     ///< the content folder; empty: found beside the game
    bool verbose = false;       ///< every log line in the terminal, not only warnings and errors
    std::string record;         ///< write each level's replay here (a folder: one file per level)
    std::string replay;         ///< play this replay file back and check it plays as recorded
    bool noLock = false;        ///< play even when the data folder's lock cannot be taken
    bool visitShop = false;     ///< with --autoplay: unlock a shop tree from each win screen
    bool edit = false;          ///< open the level editor
    std::string editFile;       ///< with --edit: the level file to edit; empty: a new level
    std::string shareCodeFile;  ///< print the share code of this level file and quit
    std::string share;          ///< a share link's code: judge the level it carries and play it
};

/// The result of parsing: options, or a one-line error for the user.
struct ParseResult {
    std::optional<Options> options;
    std::string error;
};

/// Parses `args` (without the program name). Unknown flags, missing or bad values are errors.
ParseResult ParseCommandLine(const std::vector<std::string>& args);

/// The --help text, one line per flag.
std::string HelpText(const std::string& program);

}  // namespace Maplewick::App
