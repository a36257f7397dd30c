/*
 * Switches the hint object on and off; both calls do nothing when no hint is set.
 */
#include "ui/MiniGameTutorial.h"

#include "platform/GameObject.h"

namespace Orvane::Maplewick::UI {

void MiniGameTutorial::OpenMiniGameTutorial() {
    if (miniGameTutorial) miniGameTutorial->SetActive(true);
}

void MiniGameTutorial::CloseMiniGameTutorial() {
    if (miniGameTutorial) miniGameTutorial->SetActive(false);
}

}  // namespace Orvane::Maplewick::UI
