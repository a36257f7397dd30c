#pragma once

#include <filesystem>
#include <string>

namespace Maplewick::App {

/// Registers the level editor's scene, opening `file` (empty: a new level). New levels are saved
/// into `dataDir`/levels. False, with `error` naming the file and what is wrong, when the file
/// cannot be read as a level object (a level the loader refuses still opens, to be mended).
bool RegisterEditorScene(const std::filesystem::path& contentDir, const std::filesystem::path& dataDir,
                         const std::string& file, std::string& error);

/// The folder the player's own levels are saved in.
std::filesystem::path UserLevelFolder(const std::filesystem::path& dataDir);

}  // namespace Maplewick::App
