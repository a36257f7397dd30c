/*
 * Fills the UI manager's fail panel with a result card, registers the cause text under its id and
 * adds the restart button.
 */
#include "levels/screens/FailCardScreen.h"

#include "core/GameNames.h"
#include "levels/HudLayout.h"
#include "platform/GameObject.h"

namespace Orvane::Maplewick::Levels {
using namespace HudLayout;

Engine::GameObject* FailCardScreen::Build(Engine::Scene& scene, Engine::GameObject& parent, ScreenStack& stack) {
    _card = PlaceResultCard(scene, parent, stack, kFailCard, kFailTitle);
    NameWidget(Place(scene, _card, kFailCause), GameNames::UiIds::FailCause, *_ui);
    LevelManager* levels = _levels;
    // The button hangs on the panel, beside the card rather than inside it.
    _tryAgain = PlaceButton(scene, &parent, kTryAgainButton, [levels] { levels->RestartLevel(); });
    return &parent;
}

}  // namespace Orvane::Maplewick::Levels
