#pragma once
// A recorded level: which level file it was played on, what the game started from (seed,
// screen, stored progress) and what the player's pointer did at every fixed frame, with hashes
// of the level's state once a second and at the end. The same bytes play the same run on every
// platform; a file is versioned and checked whole before anything of it is used.
//
// Size: a frame in which nothing new happens costs nothing on its own (runs of up to 128 such
// frames take one byte); a frame of dragging costs three to five bytes. A level of a minute
// with thirty seconds of dragging comes to a few kilobytes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/InputState.h"
#include "platform/Runtime.h"

namespace Orvane::Maplewick::Replay {

/// Something the player did outside the pointer that changes play, applied before a frame.
enum class ReplayCommand : std::uint8_t {
    OpenPause = 1,    ///< the window went into the background and the pause menu opened
    TogglePause = 2,  ///< Esc or P
    Restart = 3,      ///< R
};

struct ReplayStep {
    Engine::InputSample input;
    std::vector<ReplayCommand> commands;  ///< run before the frame, in order
    /// Non-zero from the frame the game screen took a new size (a resized window).
    int screenWidth = 0;
    int screenHeight = 0;
    bool operator==(const ReplayStep&) const = default;
};

enum class ReplayOutcome : std::uint8_t { Unfinished = 0, Won = 1, Lost = 2 };

struct ReplayCheckpoint {
    std::uint32_t step = 0;  ///< the hash was taken after this frame (0-based)
    std::uint64_t hash = 0;
    bool operator==(const ReplayCheckpoint&) const = default;
};

struct ReplayRead;

struct ReplayFile {
    /// Bumped whenever the bytes change meaning; older files are refused by name.
    static constexpr std::uint32_t kFormatVersion = 1;
    static constexpr int kStepsPerSecond = 60;
    // Limits past which a file is damaged rather than long: ten hours of frames, a screen
    // larger than any display, more stored values than the game has.
    static constexpr std::uint32_t kMaxSteps = 10u * 3600u * kStepsPerSecond;
    static constexpr int kMaxScreen = 16384;
    static constexpr std::size_t kMaxPreferences = 1024;
    static constexpr std::size_t kMaxText = 1024;
    static constexpr std::size_t kMaxTouches = 10;
    static constexpr std::size_t kMaxCommands = 8;

    std::string gameVersion;  ///< the build that recorded it
    std::string sceneName;    ///< "Scene3"
    std::string levelFile;    ///< the level file's name, "Scene3.json"
    std::uint64_t levelHash = 0;
    int levelNumber = 1;
    bool mapReplay = false;  ///< started from the level map: a won level played again
    bool allPlayed = false;  ///< ... after every listed level was won
    std::uint64_t seed = 0;  ///< the random generator's seed when the level was loaded
    /// The game's clocks when the level was loaded; a replay starts from the same.
    Engine::Runtime::Clock clock;
    int screenWidth = 540;
    int screenHeight = 960;
    /// The stored progress when the level was loaded (coins, seeds, cards seen, ...).
    std::vector<std::pair<std::string, int>> preferences;
    std::vector<ReplayStep> steps;
    std::vector<ReplayCheckpoint> checkpoints;
    ReplayOutcome outcome = ReplayOutcome::Unfinished;
    int coins = 0;           ///< the wallet's coins at the end
    float seconds = 0;       ///< the level's own clock at its end
    std::string resultLine;  ///< the game's result line for the level ("" when unfinished)
    std::uint64_t finalHash = 0;

    bool operator==(const ReplayFile&) const = default;

    /// The file's bytes.
    std::string Encode() const;

    using Read = ReplayRead;
    /// Reads bytes written by Encode. Anything else (another format version, cut short,
    /// damaged, values no recording can hold) gives an error instead of a replay.
    static Read Decode(std::string_view bytes, const std::string& label);

    /// Reads a file; a missing or unreadable one is an error too.
    static Read Load(const std::string& path);
    /// Writes the file whole (a temporary file renamed over it); false with `error` set.
    bool Save(const std::string& path, std::string& error) const;

    /// The checksum that ends a file: CRC-32 of every byte before it.
    static std::uint32_t Checksum(std::string_view bytes);
    /// The hash a level file's bytes are known by.
    static std::uint64_t LevelHashOf(std::string_view bytes);
    /// A hash as the messages show it: sixteen hex digits.
    static std::string HashText(std::uint64_t hash);
};

/// A replay read from bytes, or why none could be.
struct ReplayRead {
    std::optional<ReplayFile> replay;
    std::string error;  ///< names the file, the field and what was expected
};

}  // namespace Orvane::Maplewick::Replay
