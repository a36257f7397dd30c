/*
 * Ties a button's click to DoAction for the component's lifetime, through virtual steps that
 * subclasses can override.
 */
#include "core/util/UIButton.h"

#include "platform/Button.h"
#include "platform/EngineError.h"
#include "platform/GameObject.h"

namespace Orvane::Core::UI {

// The order matters: ListenEvents dereferences the button that InitializeDependencies finds, and a
// missing button throws before that point is reached.
void UIButton::Awake() {
    InitializeDependencies();
    ListenEvents();
}

void UIButton::OnDestroy() {
    DestroySafely();
}

void UIButton::InitializeDependencies() {
    _button = GetGameObject().GetComponent<Engine::Button>();
    if (!_button) throw Engine::NullReferenceError("Button component not found!");
}

void UIButton::DestroySafely() {
    UnsubscribeFromEvents();
}

void UIButton::ListenEvents() {
    _button->onClick.Add(this, &UIButton::DoAction);
}

void UIButton::UnsubscribeFromEvents() {
    // The button may already be gone when the whole object is torn down.
    if (_button && _button->IsAlive()) _button->onClick.Remove(this, &UIButton::DoAction);
}

}  // namespace Orvane::Core::UI
