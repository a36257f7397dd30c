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
/// The level file a registered scene is built from; empty for the boot scene and unknown names.
std::filesystem::path LevelFileFor(const std::string& sceneName);

bool RegisterGameScenes(const std::filesystem::path& contentDir, std::vector<std::string>* problems = nullptr);

/// Registers the boot scene and one level file, for trying a level out without the level list;
/// it plays as the level its name numbers. Its pictures are still looked up in `contentDir`.
/// Returns false, with the file's problems logged, when the loader or the checker refuses it.
bool RegisterLevelFile(const std::filesystem::path& contentDir, const std::filesystem::path& file);

/// The level a file plays as: N for a file named "SceneN.json", else 1.
int LevelFileNumber(const std::filesystem::path& file);
/// The scene a level file plays as: "SceneN" for its level N.
std::string LevelFileSceneName(const std::filesystem::path& file);

/// The level file of a scene, as read when the scene was last built; null for a scene without
/// a readable level file (the boot scene, a damaged file).
const Orvane::Maplewick::Levels::LevelDefinition* LevelDefinitionFor(const std::string& sceneName);

}  // namespace Maplewick::App
