#pragma once

// A level that came in a share link, judged as the game judges a level file: the code decoded
// (bounded, checksummed), then the loader's checks and the checker's in full. Only a level
// they both accept is played.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Maplewick::Editor {

struct SharedLevelVerdict {
    std::string text;                   // the level's JSON, once the code decodes
    std::vector<std::string> problems;  // why it is refused: the code's fault, or the loader's and checker's
    bool Accepted() const { return !text.empty() && problems.empty(); }
    // One line for the player and for scripts: "Shared level accepted ..." or "... refused: ...".
    std::string Summary() const;
};

class SharedLevel {
public:
    // The name the level goes by in the loader's and checker's messages.
    static constexpr const char* kFileName = "shared level";

    static SharedLevelVerdict Judge(std::string_view code, const std::filesystem::path& contentDir);
    // A level file's text made into its code, or an error that says why it cannot be shared
    // (not JSON, too large for a link, or a level the game would refuse).
    static std::string CodeFor(std::string_view levelJson, const std::filesystem::path& contentDir, std::string& error);
};

}  // namespace Orvane::Maplewick::Editor
