#pragma once
// Gesture mechanics an input manager can carry. The game creates neither: the rotate mechanic
// refuses to start with the engine's "not implemented" error by design, and the swipe
// mechanic has nothing to set up.
#include "platform/EngineError.h"

namespace Orvane::Maplewick::Input {

class InputManager;

class InputMechanicBase {
public:
    virtual ~InputMechanicBase() = default;
    virtual void Init(InputManager& inputManager) = 0;
};

class RotateInput : public InputMechanicBase {
public:
    void Init(InputManager&) override { throw Engine::EngineError("The method or operation is not implemented."); }
};

class SwipeInput : public InputMechanicBase {
public:
    void Init(InputManager&) override {}
};

}  // namespace Orvane::Maplewick::Input
