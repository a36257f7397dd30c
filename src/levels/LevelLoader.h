#pragma once

// Reads a level file into a LevelDefinition. Level files are outside input: every field is
// checked for presence, type and range, and every fault becomes a LevelProblem instead of
// an exception. A file with any problem yields no level.

#include "levels/LevelDefinition.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Maplewick::Levels {

// One fault in a content file. `path` names the field, e.g. "pools[2].outline[1]", or
// "(document)" when the file as a whole is at fault.
struct LevelProblem {
    std::string file;
    std::string path;
    std::string message;  // what is wrong, ending in "(expected ...)"

    // "file: field.path: what is wrong (expected ...)"
    std::string ToString() const;
};

struct LevelLoadResult {
    std::optional<LevelDefinition> level;  // set only when `problems` is empty
    std::vector<LevelProblem> problems;
    bool Ok() const { return level.has_value(); }
};

class LevelLoader {
public:
    // Larger files and deeper nesting are refused before parsing.
    static constexpr std::size_t MaxFileBytes = 1u << 20;
    static constexpr int MaxNesting = 16;
    // Upper bounds that keep a hostile file from making the scene builder allocate without end.
    static constexpr int MaxBlocks = 4096;
    static constexpr float MaxSoilWidth = 10.0f;  // a portrait screen shows about 9 units
    static constexpr float MaxSoilDepth = 200.0f;

    // `file` is the name used in problems (usually the file name relative to the level folder).
    static LevelLoadResult FromText(std::string_view text, const std::string& file);
    static LevelLoadResult FromJson(const nlohmann::json& document, const std::string& file);
    static LevelLoadResult FromFile(const std::filesystem::path& path, const std::string& file);

    // True for a relative path below content/: forward slashes, no "..", ".", empty or
    // absolute parts, no drive or backslash, printable ASCII only.
    static bool IsContentRelativePath(std::string_view path);

    // Reads a whole file of at most MaxFileBytes; on failure returns nothing and sets `error`.
    static std::optional<std::string> ReadFileText(const std::filesystem::path& path, std::string& error);
};

}  // namespace Orvane::Maplewick::Levels
