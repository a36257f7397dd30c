/*
 * Fills the screen from saved progress each time it is enabled. CollectedFlowers turns the stored
 * counts into picture paths, and Refresh puts these into the slots and writes the title and
 * summary. Unset title, summary or levels pointers are tolerated.
 */
#include "ui/ChapterCompleteScreen.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/GameObject.h"
#include "platform/PreferenceStore.h"

namespace Orvane::Maplewick::UI {

namespace {
constexpr int kStages = 5;
}

const std::vector<std::string>& ChapterCompleteScreen::FlowerKinds() {
    static const std::vector<std::string> kinds{"Daisy",    "Tulip",    "Rose",  "Sunflower",
                                                "Bluebell", "Lavender", "Poppy", "Lily"};
    return kinds;
}

std::vector<std::string> ChapterCompleteScreen::CollectedFlowers() {
    const int kindCount = static_cast<int>(FlowerKinds().size());
    // Stored values are outside input: out-of-range ones are held to what exists.
    const int type = std::clamp(Engine::PreferenceStore::GetInt("FlowerTypeCount", 0), 0, kindCount - 1);
    // Held to 0 to 4, since the picture number below is stage + 1 and runs from 1 to 5.
    const int stage = std::clamp(Engine::PreferenceStore::GetInt("FlowerCount", 0), 0, kStages - 1);
    std::vector<std::string> paths;
    for (int i = 0; i < type; ++i) paths.push_back(fmt::format("Art/Flowers/{}_{}.svg", FlowerKinds()[i], kStages));
    // With type 2 and stage 2 the list is Daisy_5, Tulip_5, Rose_3. With both at 0 nothing has
    // been grown, so the list stays empty.
    if (type > 0 || stage > 0) paths.push_back(fmt::format("Art/Flowers/{}_{}.svg", FlowerKinds()[type], stage + 1));
    return paths;
}

void ChapterCompleteScreen::OnEnable() {
    Refresh();
}

void ChapterCompleteScreen::Refresh() {
    if (title && levels && levels->levelsInfo) {
        const int chapter = levels->levelsInfo->ChapterIndexOf(levels->CurrentLevel());
        // A level outside the known chapters gives a negative index and the title "Chapter
        // complete!".
        const std::string name = chapter >= 0 ? levels->levelsInfo->Chapter(chapter).title : std::string("Chapter");
        title->SetText(name + " complete!");
    }
    const std::vector<std::string> flowers = CollectedFlowers();
    for (size_t i = 0; i < flowerSlots.size(); ++i) {
        // Spare slots are hidden. Flowers beyond the last slot are not drawn but still count in
        // the summary.
        const bool shown = i < flowers.size();
        flowerSlots[i]->GetGameObject().SetActive(shown);
        if (shown) flowerSlots[i]->SetSprite(flowers[i]);
    }
    if (summary) {
        const int pieces = std::max(0, Engine::PreferenceStore::GetInt("WithoutBonusLevelIndex", 0));
        // More levels exist if the next level number belongs to a chapter; without level data the
        // "coming soon" line is shown.
        const bool more =
            levels && levels->levelsInfo && levels->levelsInfo->ChapterIndexOf(levels->CurrentLevel() + 1) >= 0;
        summary->SetText(fmt::format("{} flower{} grown, {} picture piece{} gained{}", flowers.size(),
                                     flowers.size() == 1 ? "" : "s", pieces, pieces == 1 ? "" : "s",
                                     more ? "" : "\nMore levels are coming soon!"));
    }
}

}  // namespace Orvane::Maplewick::UI
