#pragma once
// Thin access to the platform's touches for the cutters.
#include "core/StaticRegistry.h"
#include "platform/InputState.h"

class TouchUtility {
public:
    static inline bool Enabled = true;
    /// The platform's touch count.
    static int TouchCount() { return Engine::InputState::TouchCount(); }
    /// The platform's touch at `index`.
    static const Engine::Touch& GetTouch(int index) { return Engine::InputState::GetTouch(index); }

private:
    static inline const bool _registered = CoreFramework::StaticRegistry::Register(
        "TouchUtility::Enabled", CoreFramework::StaticScope::Process, [] { Enabled = true; });
};
