#include "ui/StartHint.h"

#include "core/PlayFlags.h"
#include "core/Texts.h"
#include "roots/InputController.h"
#include "input/PrimaryPointer.h"
#include "platform/GameObject.h"

namespace Orvane::Maplewick::UI {

std::pair<std::string, std::vector<std::pair<std::string, std::string>>> StartHint::Words(int poolsToDrink) {
    if (poolsToDrink == 1) return {"hint.start.one", {}};
    if (poolsToDrink > 1) return {"hint.start.many", {{"count", std::to_string(poolsToDrink)}}};
    return {"hint.start", {}};
}

std::string StartHint::Text(int poolsToDrink) {
    const auto [key, args] = Words(poolsToDrink);
    return CoreFramework::Texts::Format(key, args);
}

void StartHint::Update() {
    // Dragging: a root was picked and the pointer is still down.
    auto* input = Input::InputController::Current();
    if (!CoreFramework::PlayFlags::isMovementFree || !input || !input->selectedRootHead) return;
    if (!Input::PrimaryPointer::Current().held) return;
    GetGameObject().SetActive(false);
}

}  // namespace Orvane::Maplewick::UI
