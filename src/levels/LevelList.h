#pragma once

// The level list: level n (1-based) plays the scene whose number is entry n - 1. Several
// level numbers may share one scene. Scene N is built from the file "SceneN.json" next to
// the list file "levels.json".

#include "levels/LevelLoader.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Maplewick::Levels {

struct LevelListLoadResult;

class LevelList {
public:
    static constexpr const char* FileName = "levels.json";
    static constexpr int MaxLevels = 1000;
    static constexpr int MaxSceneNum = 99999;

    LevelList() = default;
    explicit LevelList(std::vector<int> sceneNums) : sceneNums_(std::move(sceneNums)) {}

    static LevelListLoadResult FromText(std::string_view text, const std::string& file);
    static LevelListLoadResult FromFile(const std::filesystem::path& path, const std::string& file);

    int Count() const { return static_cast<int>(sceneNums_.size()); }
    const std::vector<int>& SceneNums() const { return sceneNums_; }
    // The scene number of a 1-based level, or nothing past either end of the list.
    std::optional<int> SceneNumForLevel(int levelNumber) const;

    // "Scene" followed by the number, the scene's name.
    static std::string SceneName(int sceneNum);
    // The scene's level file name, "SceneN.json".
    static std::string SceneFileName(int sceneNum);
    // The scene number in a file name of the form "SceneN.json", if it has that form.
    static std::optional<int> SceneNumFromFileName(std::string_view fileName);

private:
    std::vector<int> sceneNums_;
};

struct LevelListLoadResult {
    std::optional<LevelList> list;  // set only when `problems` is empty
    std::vector<LevelProblem> problems;
};

}  // namespace Orvane::Maplewick::Levels
