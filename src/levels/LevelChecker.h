#pragma once

// Checks a folder of level files: the level list, every "SceneN.json" in the folder, the
// scenes the list names, the introduction images the levels show and whether each level can
// be won. Behind `maplewick --check-levels [DIR]`.

#include "levels/LevelLoader.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Orvane::Maplewick::Levels {

class LevelChecker {
public:
    // Every problem found, ordered by file (the list first, then scenes by number). Problems
    // name each file as `levelDir / fileName`. Introduction images are looked up relative to
    // the content folder, the parent of `levelDir`.
    static std::vector<LevelProblem> Check(const std::filesystem::path& levelDir);
    // The same, one "file: field.path: what is wrong (expected ...)" line per problem.
    static std::vector<std::string> CheckLines(const std::filesystem::path& levelDir);
    // Problems of one loaded level that need more than the file itself: images and route.
    static std::vector<LevelProblem> CheckLoadedLevel(const LevelDefinition& level, const std::string& file,
                                                      const std::filesystem::path& contentDir);

    // Whether the cameras show what the states expect: the starting camera frames every root's
    // start and the pot, the Gameplay camera sees the soil wherever it follows the root (and
    // follows it unless its fixed view holds all of the soil a root can dig), and
    // each camera a state switches to wins over the others.
    static std::vector<LevelProblem> CheckCameras(const LevelDefinition& level, const std::string& file);
    // The narrowest screen the game lays out for (portrait 9:16), width over height.
    static constexpr float NarrowestAspect = 9.0f / 16.0f;

    // The level folder of the content the game reads.
    static std::filesystem::path DefaultLevelDir();

    static constexpr int MaxFiles = 2000;
};

}  // namespace Orvane::Maplewick::Levels
