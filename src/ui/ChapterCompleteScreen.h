#pragma once
// Shown when the last level of a chapter is won: what the player has collected so far (the
// flowers grown and the picture pieces gained), then on into the next chapter, or to the
// level map when no chapter follows.
#include <functional>
#include <string>
#include <vector>

#include "core/LevelManager.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace Orvane::Maplewick::UI {

class ChapterCompleteScreen : public Engine::Component {
public:
    /// The picture of flower kind `type` (0-based) at growth stage `stage` (1 = sprout).
    using StageSprite = std::function<std::string(int type, int stage)>;
    /// The card's parts and the flowers it shows.
    struct Settings {
        int flowerKinds = 0;
        int flowerStages = 0;
        StageSprite stageSprite;
        LevelManager* levels = nullptr;
        Engine::Text* title = nullptr;
        Engine::Text* summary = nullptr;
        std::vector<Engine::Image*> flowerSlots;
        /// Shown only when a chapter follows.
        Engine::GameObject* continueButton = nullptr;
    };
    /// Takes its settings; call once, right after adding it and before its first frame.
    void Configure(const Settings& settings) {
        flowerKinds = settings.flowerKinds;
        flowerStages = settings.flowerStages;
        stageSprite = settings.stageSprite;
        levels = settings.levels;
        title = settings.title;
        summary = settings.summary;
        flowerSlots = settings.flowerSlots;
        continueButton = settings.continueButton;
    }
    /// The flower pictures collected so far, from "FlowerTypeCount" and "FlowerCount": every kind
    /// before the current one in full bloom, the current one at its stage; once random levels
    /// have begun, every kind in full bloom.
    static std::vector<std::string> CollectedFlowers(int kindCount, int stageCount, const StageSprite& sprite);

    bool ContinuesIntoAChapter() const;

    void OnEnable() override;
    void Refresh();

private:
    int flowerKinds = 0;
    int flowerStages = 0;
    StageSprite stageSprite;
    LevelManager* levels = nullptr;
    Engine::Text* title = nullptr;
    Engine::Text* summary = nullptr;
    std::vector<Engine::Image*> flowerSlots;
    Engine::GameObject* continueButton = nullptr;
};

}  // namespace Orvane::Maplewick::UI
