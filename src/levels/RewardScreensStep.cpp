/*
 * Builds the rewards of the win panel: a row with a prize-piece card and a flower card with its
 * seeds, and the picture puzzle, then passes them to the win screen in one settings object. The
 * HUD's win card, coin line and next button must exist before, as must the spine's win panel,
 * context, screen stack and level manager. The win and puzzle screens are returned for later
 * steps.
 */
#include "levels/RewardScreensStep.h"

#include "core/ScreenStack.h"
#include "levels/FlowerStep.h"
#include "levels/HudLayout.h"
#include "levels/SeedBarStep.h"
#include "levels/screens/PuzzleCardScreen.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/HorizontalLayoutGroup.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "ui/FlowerGainedItem.h"
#include "ui/WinCoinLine.h"
#include "ui/WinScreen.h"
#include "ui/puzzle/PuzzleScreen.h"

namespace Orvane::Maplewick::Levels {
using namespace HudLayout;

namespace {

constexpr float kRowSpacing = 24;

// Keeps the picture's proportions, and takes no taps, so a decoration can't block a button behind
// it.
Engine::Image* Sprite(Engine::GameObject* obj, const std::string& sprite) {
    auto* image = obj->AddComponent<Engine::Image>();
    image->SetSprite(sprite);
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

// A card: its frame, the picture in the frame's window, and the item component on the card.
template <class Item>
Item* Card(Engine::Scene& scene, Engine::GameObject* row, const char* frame, const char* name) {
    // The layout element is a shared constant, so the card's own name goes on a copy.
    Element e = kGainedItem;
    e.name = name;
    Engine::GameObject* card = Place(scene, row, e);
    Sprite(card, frame);
    // The frame's Image sits on the card and the picture's on a child. The item gets the child's,
    // so it can change the picture without touching the frame.
    return card->AddComponent<Item>(Sprite(Place(scene, card, kGainedPicture), ""));
}

}  // namespace

RewardScreensHandles RewardScreensStep::Build(Engine::Scene& scene, const SpineHandles& spine, const HudHandles& hud) {
    RewardScreensHandles handles;
    hud.winCoinLine->AddComponent<UI::WinCoinLine>();

    Engine::GameObject* row = Place(scene, hud.winCard, kGainedRow);
    auto* layout = row->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetSpacing(kRowSpacing);
    layout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    // One group on the row switches off taps for everything in it, so the cards needn't be set one
    // by one.
    row->AddComponent<Engine::CanvasGroup>()->SetBlocksRaycasts(false);

    auto* piece = Card<UI::WinGainedItem>(scene, row, "Art/UI/FramePiece.svg", "PieceItem");
    Place(scene, &piece->GetGameObject(), kPieceExplain);
    auto* flower = Card<UI::FlowerGainedItem>(scene, row, "Art/UI/FrameFlower.svg", "FlowerItem");
    Engine::GameObject* seeds = Place(scene, &flower->GetGameObject(), kGainedSeeds);
    for (const Element& e : kGainedSeed) {
        Engine::GameObject* icon = Place(scene, seeds, e);
        Engine::GameObject* pop = scene.CreateObject("Pop");
        pop->GetTransform().SetParent(&icon->GetTransform(), false);
        pop->AddComponent<Engine::RectTransform>()->StretchToParent();
        Sprite(pop, SeedBarStep::kActiveSprite);
        // The pop covers its icon with the active sprite but starts at scale zero, so only the
        // icon shows until something scales the pop up.
        pop->GetTransform().SetLocalScale({0, 0, 0});
        // The item is given the icon, not the pop, so the pop has to be reached as the icon's
        // child. The order is that of kGainedSeed.
        flower->_seeds.push_back(icon);
    }
    // Both cards start switched off, which leaves the row empty at first. They are filled before
    // this, while still active.
    piece->GetGameObject().SetActive(false);
    flower->GetGameObject().SetActive(false);

    // The puzzle lies in the win panel over the card, hidden until a win completes a picture.
    UI::PuzzleScreen* puzzle = spine.screens->Add<PuzzleCardScreen>(scene, spine.winScreen, spine.levels).Puzzle();

    // Comes after the row and the puzzle because the settings below need pointers to both.
    auto* win = spine.winScreen->AddComponent<UI::WinScreen>(*spine.context);
    UI::WinScreen::Settings card;
    card._prizeData = UI::PrizeData::LoadShipped();
    card._puzzleScreen = puzzle;
    card._gainedContainer = row->GetComponent<Engine::RectTransform>();
    card._winGainedItems = {piece, flower};
    card._title = hud.winCard->GetComponent<Engine::Image>();
    // The index in the list is the flower type: entry 3 holds type 3 at stage kStages. A ninth
    // type would need this bound raised.
    for (int type = 0; type < 8; ++type)
        card.newFlowerItemSprite.push_back(FlowerStep::StageSprite(type, FlowerStep::kStages));
    card._nextLevelButton = hud.nextLevelButton;
    card.levels = spine.levels;
    win->Configure(card);
    handles.winScreen = win;
    handles.puzzleScreen = puzzle;
    return handles;
}

}  // namespace Orvane::Maplewick::Levels
