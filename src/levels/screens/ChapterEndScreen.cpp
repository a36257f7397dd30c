/*
 * Builds the chapter end panel and ties it to the level manager. Build places the flower slots,
 * summary and buttons, hands the collected parts to UI::ChapterCompleteScreen, and registers a
 * callback that pushes this screen when a chapter ends. The buttons then lead into the next
 * chapter or to the map.
 */
#include "levels/screens/ChapterEndScreen.h"

#include <iterator>

#include "core/ScreenStack.h"
#include "levels/FlowerStep.h"
#include "levels/HudLayout.h"
#include "levels/screens/LevelMapScreen.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"

namespace Orvane::Maplewick::Levels {
using namespace HudLayout;

Engine::GameObject* ChapterEndScreen::Build(Engine::Scene& scene, Engine::GameObject& parent, ScreenStack& stack) {
    const HudLayout::Panel panel = PlacePanel(scene, &parent, "ChapterComplete", "chapter.title");
    Engine::GameObject* card = panel.card;
    auto* chapterEnd = panel.root->AddComponent<UI::ChapterCompleteScreen>();
    LevelManager* levels = _levels;
    UI::ChapterCompleteScreen::Settings parts;
    parts.levels = levels;
    parts.title = panel.title;
    parts.flowerKinds = static_cast<int>(std::size(FlowerStep::kKinds));
    parts.flowerStages = FlowerStep::kStages;
    parts.stageSprite = FlowerStep::StageSprite;
    // Slots fill row by row, left to right and then down: with 3 columns, slot 4 would stand in
    // column 1 of row 1, one step right and one step down from the first.
    for (int i = 0; i < parts.flowerKinds; ++i) {
        Element flower = kChapterFlower;
        flower.position.x += static_cast<float>(i % kChapterFlowerColumns) * kChapterFlowerStep.x;
        flower.position.y -= static_cast<float>(i / kChapterFlowerColumns) * kChapterFlowerStep.y;
        parts.flowerSlots.push_back(Place(scene, card, flower)->AddComponent<Engine::Image>());
    }
    parts.summary = Place(scene, card, kChapterSummary)->GetComponent<Engine::Text>();
    // The map takes the chapter end's place: back from it goes where the chapter end would.
    auto toMap = [&stack] {
        if (auto* map = stack.Find<LevelMapScreen>()) stack.Replace(*map);
    };
    // When the manager cannot continue, the button falls back to the map; in a level without a map
    // screen the panel stays.
    parts.continueButton = &PlaceButton(scene, card, kChapterContinue, [levels, toMap] {
                                if (!levels->ContinueAfterChapter()) toMap();
                            })->GetGameObject();
    chapterEnd->Configure(parts);
    PlaceButton(scene, card, kChapterMap, toMap);
    // The callback keeps this screen and the stack by reference, so both must outlive its
    // registration.
    levels->OnChapterEnd([this, &stack] {
        stack.Push(*this);
        return true;
    });
    return panel.root;
}

}  // namespace Orvane::Maplewick::Levels
