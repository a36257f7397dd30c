#pragma once
// The level list: level numbers (1-based) mapped to the numbers of the scenes that play them.
// Several levels may share a scene.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Orvane::Maplewick {

struct LevelData {
    int sceneNum = 0;
};

/// A titled run of consecutive levels.
struct ChapterData {
    std::string title;
    int firstLevel = 1;
    int levelCount = 0;
    int LastLevel() const { return firstLevel + levelCount - 1; }
};

class LevelsInfo {
public:
    std::vector<LevelData> levels;
    /// The chapters in play order; together they hold every level. Empty when the list was
    /// made by hand (tests): then all levels are one chapter.
    std::vector<ChapterData> chapters;
    /// A level file tried on its own (by its author): it plays again and again, with no chapter
    /// end and no map of a finished run.
    bool triedAlone = false;
    /// Past the last listed level the game goes on with generated levels: this names (and makes
    /// ready to load) the scene that plays level `levelNum`. Empty: nothing follows the list,
    /// and the last level replays.
    std::function<std::string(int levelNum)> generatedScene;
    /// Told when a scene played beside the run (LevelManager::PlayScene) is won.
    std::function<void(const std::string& sceneName)> onSceneWon;

    void Init() {
        levels = {};
        chapters = {};
        triedAlone = false;
        generatedScene = {};
        onSceneWon = {};
    }
    /// True for a level past the list that a generated scene plays.
    bool IsGenerated(int levelNum) const { return generatedScene && !levels.empty() && levelNum > Count(); }
    int Count() const { return static_cast<int>(levels.size()); }
    /// The entry that plays level `levelNum`. Past the end of the list the levels cycle from the
    /// start again, so a player who finished the chapter keeps playing (the level number keeps
    /// counting). Numbers below 1 count as 1. Nullptr for an empty list.
    const LevelData* EntryFor(int levelNum) const;
    /// The 0-based chapter that holds level `levelNum`, or -1 past either end of the list.
    int ChapterIndexOf(int levelNum) const;
    /// The chapter at `index` (an implicit single chapter when none were listed).
    ChapterData Chapter(int index) const;
    int ChapterCount() const { return chapters.empty() ? (levels.empty() ? 0 : 1) : static_cast<int>(chapters.size()); }
    /// True for the last level of its chapter.
    bool IsLastOfChapter(int levelNum) const;
};

}  // namespace Orvane::Maplewick
