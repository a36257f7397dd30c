#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Maplewick::App {

/// Registers the level editor's scene ("Editor"); what it opens is set by OpenInEditor.
void RegisterEditorScene();

/// Makes the editor's next opening `file` (empty: a new level; a name that does not exist yet:
/// a new level saved under it). New levels are saved into UserLevelFolder(dataDir). False, with
/// `error` naming the file and what is wrong, when the file cannot be read as a level object (a
/// level the loader refuses still opens, to be mended).
bool OpenInEditor(const std::filesystem::path& contentDir, const std::filesystem::path& dataDir,
                  const std::string& file, std::string& error);

/// The folder the player's own levels are saved in.
std::filesystem::path UserLevelFolder(const std::filesystem::path& dataDir);

/// The player's own levels in `folder`, newest first: each file's level name (its file name when
/// it names none) and path.
struct OwnLevelFile {
    std::string name;
    std::filesystem::path path;
};
std::vector<OwnLevelFile> OwnLevels(const std::filesystem::path& folder);

}  // namespace Maplewick::App
