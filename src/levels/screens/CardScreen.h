#pragma once
// A screen that the game's own code shows and hides: the win and fail cards (the UI manager's
// panels) and the picture puzzle (opened by the win screen). It is on the stack while its root
// is active; the stack never hides it, since what covers it is drawn over it on an opaque
// backdrop, and Esc does not leave it: only its buttons do.
#include "core/Screen.h"
#include "core/UIManager.h"
#include "levels/HudLayout.h"

namespace Orvane::Maplewick::Levels {

class CardScreen : public Screen {
public:
    /// Its game code has shown it already.
    void Show() override {}
    /// Covered, it stays as it is under the screen over it; leaving, its game code has hidden it.
    void Hide() override {}
    bool Back() override { return false; }

protected:
    /// Makes `root` (filling its parent) this card's: on `stack` while it is active. The card
    /// puts its backdrop on it itself, as its first child or as the root's own fill.
    Engine::GameObject* Attach(Engine::GameObject& root, ScreenStack& stack);
    /// A result card on `root` (a UI manager's panel): attached, on a clear backdrop that takes
    /// the taps, with the `card` row, its entrance and its `title` row. Returns the card.
    Engine::GameObject* PlaceResultCard(Engine::Scene& scene, Engine::GameObject& root, ScreenStack& stack,
                                        const HudLayout::Element& card, const HudLayout::Element& title);
    /// Makes `obj` the widget `id` that game code finds through `ui`.
    static void NameWidget(Engine::GameObject* obj, const char* id, UIManager& ui);
};

}  // namespace Orvane::Maplewick::Levels
