/*
 * Builds the picture puzzle on an opaque backdrop that is its own root. Build places the title,
 * the name and the puzzle area, then gathers the grid for the pieces, the full picture, the piece
 * template and the next button into one settings object. PuzzleArea receives that object last,
 * when the parts are in place.
 */
#include "levels/screens/PuzzleCardScreen.h"

#include "levels/HudLayout.h"
#include "platform/CanvasGroup.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/GridLayoutGroup.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Template.h"
#include "platform/Text.h"
#include "ui/puzzle/PuzzleArea.h"
#include "ui/puzzle/PuzzlePiece.h"

namespace Orvane::Maplewick::Levels {
using namespace HudLayout;

namespace {

// Shows a picture in its own proportions and lets taps pass through it.
Engine::Image* Picture(Engine::GameObject* obj) {
    auto* image = obj->AddComponent<Engine::Image>();
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

Engine::GameObject* PuzzleCardScreen::Build(Engine::Scene& scene, Engine::GameObject& parent, ScreenStack& stack) {
    Engine::GameObject* shade = PlaceBackdrop(scene, &parent, "PuzzleScreen", kPuzzleBackdrop);
    // The backdrop, not the parent, is attached, so the screen counts as open while the backdrop
    // is active.
    Attach(*shade, stack);
    _puzzle = shade->AddComponent<UI::PuzzleScreen>();
    Engine::GameObject* title = Place(scene, shade, kPuzzleTitle);
    Engine::GameObject* name = Place(scene, shade, kPuzzleName);
    Engine::GameObject* areaObj = Place(scene, shade, kPuzzleArea);
    auto* area = areaObj->AddComponent<UI::PuzzleModule::PuzzleArea>();
    _puzzle->Configure(area);
    UI::PuzzleModule::PuzzleArea::Settings parts;
    Engine::GameObject* content = scene.CreateObject("PuzzleContent");
    content->GetTransform().SetParent(&areaObj->GetTransform(), false);
    auto* contentRect = content->AddComponent<Engine::RectTransform>();
    contentRect->StretchToParent();
    auto* grid = content->AddComponent<Engine::GridLayoutGroup>();
    // The number of columns is not set here, only that it is fixed.
    grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    parts._content = contentRect;
    parts._puzzleAreaCanvasGroup = content->AddComponent<Engine::CanvasGroup>();
    // Made after the grid under the same area, so the full picture draws over the pieces.
    Engine::GameObject* whole = scene.CreateObject("CompletePicture");
    whole->GetTransform().SetParent(&areaObj->GetTransform(), false);
    whole->AddComponent<Engine::RectTransform>()->StretchToParent();
    parts._actualImage = Picture(whole);
    parts._actualImage->SetSprite("");
    // The picture starts fully transparent, so it does not cover the puzzle.
    parts._actualImage->color.a = 0;
    parts._title = title->GetComponent<Engine::Text>();
    parts._prizeText = name->GetComponent<Engine::Text>();
    // This recipe runs on a piece's bare object; it captures nothing, so it can outlive Build.
    parts._puzzlePieceTemplate = Engine::Template{"PuzzlePiece", [](Engine::GameObject& piece) {
                                                      piece.AddComponent<Engine::RectTransform>()->StretchToParent();
                                                      auto* image = piece.AddComponent<Engine::Image>();
                                                      image->SetRaycastTarget(false);
                                                      piece.AddComponent<UI::PuzzleModule::PuzzlePiece>(image);
                                                  }};
    LevelManager* levels = _levels;
    parts._button = PlaceButton(scene, shade, kPuzzleNextButton, [levels] { levels->OpenNextLevel(); });
    // The way to the next level starts hidden; PuzzleArea gets the button through its settings.
    parts._button->GetGameObject().SetActive(false);
    area->Configure(parts);
    return shade;
}

}  // namespace Orvane::Maplewick::Levels
