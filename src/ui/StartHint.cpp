#include "ui/StartHint.h"

#include "core/PlayFlags.h"
#include "roots/InputController.h"
#include "input/PrimaryPointer.h"
#include "platform/GameObject.h"

namespace Orvane::Maplewick::UI {

std::string StartHint::Text(bool tapToStart, int poolsToDrink) {
    std::string text = tapToStart ? "Tap, then drag the root down to the water" : "Drag the root down to the water";
    if (poolsToDrink == 1) text += "\nDrink a blue pool first";
    if (poolsToDrink > 1) text += "\nDrink " + std::to_string(poolsToDrink) + " blue pools first";
    return text;
}

void StartHint::Update() {
    // Dragging: a root was picked and the pointer is still down.
    auto* input = Input::InputController::Current();
    if (!CoreFramework::PlayFlags::isMovementFree || !input || !input->selectedRootHead) return;
    if (!Input::PrimaryPointer::Current().held) return;
    GetGameObject().SetActive(false);
}

}  // namespace Orvane::Maplewick::UI
