#include "core/ScreenPresence.h"

#include "core/ScreenStack.h"

namespace Orvane::Maplewick {

void ScreenPresence::Configure(ScreenStack& stack, Screen& screen) {
    _stack = &stack;
    _screen = &screen;
    _stackLife = stack.LifeToken();
}

void ScreenPresence::OnEnable() {
    if (!_stackLife.expired() && !_stack->Contains(*_screen)) _stack->Push(*_screen);
}

void ScreenPresence::OnDisable() {
    if (_stackLife.expired()) return;
    // The screen hears of it once: the stack hides the top screen it removes; a covered one, or
    // one already popped, is told here.
    const bool wasTop = _stack->Top() == _screen;
    _stack->Remove(*_screen);
    if (!wasTop) _screen->Hide();
}

}  // namespace Orvane::Maplewick
