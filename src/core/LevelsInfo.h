#pragma once
// The level list: level numbers (1-based) mapped to the numbers of the scenes that play them.
// Several levels may share a scene.
#include <cstddef>
#include <vector>

namespace Orvane::Maplewick {

struct LevelData {
    int sceneNum = 0;
};

class LevelsInfo {
public:
    std::vector<LevelData> levels;

    void Init() { levels = {}; }
    int Count() const { return static_cast<int>(levels.size()); }
    /// The entry that plays level `levelNum`. Past the end of the list the levels cycle from the
    /// start again, so a player who finished the chapter keeps playing (the level number keeps
    /// counting). Numbers below 1 count as 1. Nullptr for an empty list.
    const LevelData* EntryFor(int levelNum) const;
};

}  // namespace Orvane::Maplewick
