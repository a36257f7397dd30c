#pragma once
// Keeps a screen that its own game code shows and hides (the UI manager's result cards, the
// shop's tweened panel, the puzzle the win screen opens) on the level's screen stack: the
// screen is pushed when this object becomes active and taken off when it stops being active
// (its Hide runs then, also when it was covered or already popped). Such a screen's Hide must
// leave the root alone while the screen is covered, or it would drop off the stack.
#include <memory>

#include "platform/Component.h"

namespace Orvane::Maplewick {

class Screen;
class ScreenStack;

class ScreenPresence : public Engine::Component {
public:
    /// Which screen of which stack this object's activity stands for. Call once, right after
    /// adding the component; the stack must outlive this object (both belong to the level).
    void Configure(ScreenStack& stack, Screen& screen);

    void OnEnable() override;
    void OnDisable() override;

private:
    ScreenStack* _stack = nullptr;
    Screen* _screen = nullptr;
    /// The stack may go first when the level is torn down.
    std::weak_ptr<const char> _stackLife;
};

}  // namespace Orvane::Maplewick
