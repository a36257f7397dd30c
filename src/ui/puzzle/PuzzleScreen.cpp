/*
 * Shows and hides the puzzle screen by switching its whole game object on or off.
 */
#include "ui/puzzle/PuzzleScreen.h"

#include "platform/GameObject.h"

namespace Orvane::Maplewick::UI {

void PuzzleScreen::Show() {
    GetGameObject().SetActive(true);
}

void PuzzleScreen::Hide() {
    GetGameObject().SetActive(false);
}

}  // namespace Orvane::Maplewick::UI
