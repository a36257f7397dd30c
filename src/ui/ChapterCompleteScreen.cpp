#include "ui/ChapterCompleteScreen.h"
#include "core/Texts.h"

#include <algorithm>

#include <fmt/format.h>

#include "economy/FlowerUnlockData.h"
#include "platform/GameObject.h"
#include "platform/PreferenceStore.h"

namespace Orvane::Maplewick::UI {

std::vector<std::string> ChapterCompleteScreen::CollectedFlowers(int kindCount, int stageCount,
                                                                 const StageSprite& sprite) {
    std::vector<std::string> paths;
    if (kindCount <= 0 || stageCount <= 0 || !sprite) return paths;
    // Stored values are outside input: out-of-range ones are held to what exists.
    // Random levels begin once every kind is grown; their stored kind and stage are drawn at
    // random and no longer count what was collected.
    if (FlowerUnlockData::IsRandomLevel()) {
        for (int i = 0; i < kindCount; ++i) paths.push_back(sprite(i, stageCount));
        return paths;
    }
    const int type = std::clamp(Engine::PreferenceStore::GetInt("FlowerTypeCount", 0), 0, kindCount - 1);
    const int stage = std::clamp(Engine::PreferenceStore::GetInt("FlowerCount", 0), 0, stageCount - 1);
    for (int i = 0; i < type; ++i) paths.push_back(sprite(i, stageCount));
    if (type > 0 || stage > 0) paths.push_back(sprite(type, stage + 1));
    return paths;
}

bool ChapterCompleteScreen::ContinuesIntoAChapter() const {
    return levels && levels->Levels() &&
           (levels->Levels()->ChapterIndexOf(levels->CurrentLevel() + 1) >= 0 ||
            levels->Levels()->IsGenerated(levels->CurrentLevel() + 1));
}

void ChapterCompleteScreen::OnEnable() {
    Refresh();
}

void ChapterCompleteScreen::Refresh() {
    if (title && levels && levels->Levels()) {
        const int chapter = levels->Levels()->ChapterIndexOf(levels->CurrentLevel());
        if (chapter >= 0)
            CoreFramework::Texts::Set(*title, "chapter.complete",
                                      {{"chapter", levels->Levels()->Chapter(chapter).title}});
        else
            CoreFramework::Texts::Set(*title, "chapter.title");
    }
    const std::vector<std::string> flowers = CollectedFlowers(flowerKinds, flowerStages, stageSprite);
    for (size_t i = 0; i < flowerSlots.size(); ++i) {
        const bool shown = i < flowers.size();
        flowerSlots[i]->GetGameObject().SetActive(shown);
        if (shown) flowerSlots[i]->SetSprite(flowers[i]);
    }
    if (summary) {
        const int pieces = std::max(0, Engine::PreferenceStore::GetInt("WithoutBonusLevelIndex", 0));
        const bool more = ContinuesIntoAChapter();
        const bool garden = levels && levels->Levels() && levels->Levels()->IsGenerated(levels->CurrentLevel() + 1);
        CoreFramework::Texts::Set(
            *summary, garden ? "chapter.summary.endless" : (more ? "chapter.summary" : "chapter.summary.last"),
            {{"flowers", std::to_string(flowers.size())}, {"pieces", std::to_string(pieces)}});
    }
    // With no chapter after this one there is nothing to continue into: the map is the way on.
    if (continueButton) continueButton->SetActive(ContinuesIntoAChapter());
}

}  // namespace Orvane::Maplewick::UI
