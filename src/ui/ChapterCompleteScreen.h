#pragma once
// Shown when the last level of a chapter is won: what the player has collected so far (the
// flowers grown and the picture pieces gained), then on into the next chapter, or to the
// level map when no chapter follows.
#include <string>
#include <vector>

#include "core/LevelManager.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace Orvane::Maplewick::UI {

class ChapterCompleteScreen : public Engine::Component {
public:
    /// The flower kinds in the order they are grown.
    static const std::vector<std::string>& FlowerKinds();
    /// The flower pictures collected so far, from "FlowerTypeCount" and "FlowerCount": every kind
    /// before the current one in full bloom, the current one at its stage.
    static std::vector<std::string> CollectedFlowers();

    LevelManager* levels = nullptr;
    Engine::Text* title = nullptr;
    Engine::Text* summary = nullptr;
    std::vector<Engine::Image*> flowerSlots;

    void OnEnable() override;
    void Refresh();
};

}  // namespace Orvane::Maplewick::UI
