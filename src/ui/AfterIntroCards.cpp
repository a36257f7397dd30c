#include "ui/AfterIntroCards.h"

#include <algorithm>

#include "economy/ItemUnlock.h"
#include "input/PrimaryPointer.h"
#include "platform/GameObject.h"
#include "platform/GameTime.h"

namespace Orvane::Maplewick::UI {

void AfterIntroCards::Update() {
    _elapsed += Engine::GameTime::DeltaTime();
    // A card that has not been seen opens after its delay; wait a little longer than that.
    if (_elapsed < ItemUnlock::kShowDelay + 0.1f) return;
    if (std::any_of(cards.begin(), cards.end(), [](const ItemUnlock* c) { return c && c->IsShowing(); })) return;
    const Input::PrimaryPointer pointer = Input::PrimaryPointer::Current();
    if (pointer.held || pointer.released) return;
    if (target) target->SetActive(true);
    SetEnabled(false);
}

}  // namespace Orvane::Maplewick::UI
