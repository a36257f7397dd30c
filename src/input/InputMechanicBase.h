#pragma once
// Pluggable gesture mechanics. Nothing creates them yet: rotation is not implemented and the
// swipe mechanic has nothing to set up.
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
