#pragma once

#include <filesystem>

namespace Maplewick::App {

/// Registers the boot scene and a scene for every entry of the level list in
/// `contentDir/levels`. Returns false, with the problems logged, when the list cannot be read;
/// the boot scene is registered either way so the game still starts.
bool RegisterGameScenes(const std::filesystem::path& contentDir);

}  // namespace Maplewick::App
