/*
 * Gives cards their common parts: Attach ties a root to the stack, PlaceResultCard builds a titled
 * card on such a root, and NameWidget lists a widget with the UI manager.
 */
#include "levels/screens/CardScreen.h"

#include "core/ScreenPresence.h"
#include "core/UIElement.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace Orvane::Maplewick::Levels {

Engine::GameObject* CardScreen::Attach(Engine::GameObject& root, ScreenStack& stack) {
    // A root that already has a rectangle keeps its own layout; only a bare one is stretched.
    if (!root.GetComponent<Engine::RectTransform>()) root.AddComponent<Engine::RectTransform>()->StretchToParent();
    root.AddComponent<ScreenPresence>()->Configure(stack, *this);
    return &root;
}

Engine::GameObject* CardScreen::PlaceResultCard(Engine::Scene& scene, Engine::GameObject& root, ScreenStack& stack,
                                                const HudLayout::Element& card, const HudLayout::Element& title) {
    Attach(root, stack);
    // First, so that everything on the card draws and takes taps before it.
    HudLayout::PlaceBackdrop(scene, &root, "CardBackdrop", HudLayout::kCardBackdrop);
    Engine::GameObject* placed = HudLayout::Place(scene, &root, card);
    HudLayout::AddEntrance(placed, placed, HudLayout::kResultCardEntrance);
    // The title is a child of the card, not of the root.
    HudLayout::Place(scene, placed, title);
    return placed;
}

void CardScreen::NameWidget(Engine::GameObject* obj, const char* id, UIManager& ui) {
    // Each call adds an entry, so name a widget once.
    ui.uiElements.push_back(obj->AddComponent<UIElement>(id));
}

}  // namespace Orvane::Maplewick::Levels
