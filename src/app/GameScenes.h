#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "levels/LevelDefinition.h"

namespace Maplewick::App {

/// Registers the boot scene and a scene for every entry of the level list in
/// `contentDir/levels`. Returns false, with the problems logged, when the list cannot be read;
/// the boot scene is registered either way so the game still starts.
/// The problems also go to `problems` when given.
bool RegisterGameScenes(const std::filesystem::path& contentDir, std::vector<std::string>* problems = nullptr);

/// The level file of a scene, as read when the scene was last built; null for a scene without
/// a readable level file (the boot scene, a damaged file).
const Orvane::Maplewick::Levels::LevelDefinition* LevelDefinitionFor(const std::string& sceneName);

}  // namespace Maplewick::App
