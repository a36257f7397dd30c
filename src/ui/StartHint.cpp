#include "ui/StartHint.h"

#include "core/ScreenStack.h"
#include "core/Texts.h"
#include "roots/InputController.h"
#include "input/PrimaryPointer.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "economy/ItemUnlock.h"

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
    // Under the pause menu or an introduction card it would be a second voice: it waits.
    auto* screens = _level.screens.Get();
    bool covered = screens && screens->Paused();
    for (const ::ItemUnlock* card : cards) covered |= card && card->IsShowing();
    if (auto* group = GetGameObject().GetComponent<Engine::CanvasGroup>()) group->alpha = covered ? 0.0f : 1.0f;
    // Dragging: a root was picked and the pointer is still down.
    auto* input = _level.steering.Get();
    if (!_level.flags.isMovementFree || !input || !input->selectedRootHead) return;
    if (!Input::PrimaryPointer::Current().held) return;
    GetGameObject().SetActive(false);
}

}  // namespace Orvane::Maplewick::UI
