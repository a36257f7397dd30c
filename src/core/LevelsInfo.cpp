/*
 * Answers lookups in the level and chapter lists; IsLastOfChapter builds on ChapterIndexOf, which
 * builds on Chapter.
 */
#include "core/LevelsInfo.h"
#include "core/Texts.h"

namespace Orvane::Maplewick {

const LevelData* LevelsInfo::EntryFor(int levelNum) const {
    // Also keeps the remainder below from dividing by zero.
    if (levels.empty()) return nullptr;
    if (levelNum < 1) levelNum = 1;
    // With 20 levels, 21 gives index 0 and 40 gives 19.
    return &levels[static_cast<size_t>((levelNum - 1) % Count())];
}

ChapterData LevelsInfo::Chapter(int index) const {
    if (chapters.empty()) return {CoreFramework::Texts::Format("chapter.default", {{"number", "1"}}), 1, Count()};
    // An index outside the list throws std::out_of_range, a negative one included.
    return chapters.at(static_cast<size_t>(index));
}

int LevelsInfo::ChapterIndexOf(int levelNum) const {
    if (levelNum < 1 || levelNum > Count()) return -1;
    for (int i = 0; i < ChapterCount(); ++i) {
        const ChapterData c = Chapter(i);
        if (levelNum >= c.firstLevel && levelNum <= c.LastLevel()) return i;
    }
    return -1;
}

bool LevelsInfo::IsLastOfChapter(int levelNum) const {
    const int index = ChapterIndexOf(levelNum);
    return index >= 0 && Chapter(index).LastLevel() == levelNum;
}

}  // namespace Orvane::Maplewick
