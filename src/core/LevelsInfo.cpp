#include "core/LevelsInfo.h"

namespace Orvane::Maplewick {

const LevelData* LevelsInfo::EntryFor(int levelNum) const {
    if (levels.empty()) return nullptr;
    if (levelNum < 1) levelNum = 1;
    return &levels[static_cast<size_t>((levelNum - 1) % Count())];
}

}  // namespace Orvane::Maplewick
