#pragma once
// Where the game's content folder is: named on the command line, beside the executable, in
// the install prefix (bin/../share/maplewick/content), or the source folder the build was
// made from. So a built or installed game runs from anywhere.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Maplewick::App {

class ContentLocator {
public:
    /// The folders tried, in order, for an executable at `exe` (without --content-dir).
    static std::vector<std::filesystem::path> Candidates(const std::filesystem::path& exe);
    /// The content folder: `explicitDir` when given (it must hold levels/levels.json), else
    /// the first candidate that does. Nothing, with `error` set, when none does.
    static std::optional<std::filesystem::path> Find(const std::string& explicitDir, const std::filesystem::path& exe,
                                                     std::string& error);
    /// This process's executable ("" when the system does not say).
    static std::filesystem::path ExecutablePath();
};

}  // namespace Maplewick::App
