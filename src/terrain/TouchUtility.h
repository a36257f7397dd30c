#pragma once
// Thin access to the platform's touches for the cutters.
#include "platform/InputState.h"

class TouchUtility {
public:
    static inline bool Enabled = true;
    static int TouchCount() { return Engine::InputState::TouchCount(); }
    static const Engine::Touch& GetTouch(int index) { return Engine::InputState::GetTouch(index); }
};
