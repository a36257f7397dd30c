#pragma once
// A UI button: a press and a release of the same pointer over it (over one of its raycast-target
// graphics, not covered by another) raise onClick. A button that is not interactable, or sits in
// a non-interactable UI group, takes no clicks.
#include <functional>

#include "platform/Component.h"
#include "platform/Event.h"

namespace Engine {

class Button : public Component {
public:
    /// Raised when a press that began on the button is released over it.
    /// Handlers may destroy the button or load a scene (deferred); they run inside the frame.
    Event<> onClick;

    /// The button's own interactable switch.
    bool Interactable() const { return _interactable; }
    /// Switches the button on or off for presses.
    void SetInteractable(bool on) { _interactable = on; }
    /// Interactable, active and enabled, and every UI group above lets it be.
    bool IsInteractable() const;
    /// A pointer went down on it and has not been released yet.
    bool IsPressed() const { return _pressCount > 0; }

    /// Raises onClick as a completed tap would, if the button is interactable.
    void Click();

    /// Runs before the handlers of every click of any button (the game's tap sound).
    static inline std::function<void()> onAnyClick;

private:
    friend class UIEventSystem;
    bool _interactable = true;
    int _pressCount = 0;
};

}  // namespace Engine
