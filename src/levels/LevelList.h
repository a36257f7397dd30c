#pragma once

// The level list: level n (1-based) plays the scene whose number is entry n - 1. Scene N is
// built from the file "SceneN.json" next to the list file "levels.json". Version 1 lists the
// levels as one run (several level numbers may share a scene); version 2 groups them into
// chapters, numbered on from one chapter to the next, and each scene plays once.

#include "levels/LevelLoader.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Maplewick::Levels {

struct LevelListLoadResult;

/// A run of consecutive levels with a title: the first level number and how many follow.
struct LevelChapter {
    std::string title;
    int firstLevel = 1;
    int levelCount = 0;
    int LastLevel() const { return firstLevel + levelCount - 1; }
};

class LevelList {
public:
    static constexpr const char* FileName = "levels.json";
    static constexpr int MaxLevels = 1000;
    static constexpr int MaxSceneNum = 99999;
    static constexpr int MaxChapters = 100;
    static constexpr int MaxTitleLength = 60;

    LevelList() = default;
    /// One chapter holding every level.
    explicit LevelList(std::vector<int> sceneNums);
    LevelList(std::vector<int> sceneNums, std::vector<LevelChapter> chapters, std::vector<std::string> fieldPaths);

    static LevelListLoadResult FromText(std::string_view text, const std::string& file);
    static LevelListLoadResult FromFile(const std::filesystem::path& path, const std::string& file);

    int Count() const { return static_cast<int>(sceneNums_.size()); }
    const std::vector<int>& SceneNums() const { return sceneNums_; }
    const std::vector<LevelChapter>& Chapters() const { return chapters_; }
    /// Where level n's scene number stands in the file ("levels[3].sceneNum",
    /// "chapters[1].levels[0].sceneNum"), for messages about it.
    const std::string& FieldPathOfLevel(int levelNumber) const {
        return fieldPaths_[static_cast<size_t>(levelNumber - 1)];
    }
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
    std::vector<LevelChapter> chapters_;
    std::vector<std::string> fieldPaths_;
};

struct LevelListLoadResult {
    std::optional<LevelList> list;  // set only when `problems` is empty
    std::vector<LevelProblem> problems;
};

}  // namespace Orvane::Maplewick::Levels
