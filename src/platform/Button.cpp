/*
 * Checks whether a button may be clicked and, if so, runs the shared onAnyClick hook and then its
 * own handlers.
 */
#include "platform/Button.h"

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"

namespace Engine {

bool Button::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::InteractableOf(GetGameObject());
}

void Button::Click() {
    if (!IsInteractable()) return;
    if (onAnyClick) onAnyClick();
    onClick.Invoke();
}

}  // namespace Engine
