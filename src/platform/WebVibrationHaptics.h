#pragma once
// Haptics in a browser: each pulse becomes one navigator.vibrate() call of the pulse's length.
// Browsers without it (desktop ones, iOS Safari) get nothing, and say so through Available().
// Only the browser build compiles this.
#ifdef __EMSCRIPTEN__
#include "platform/Haptics.h"

namespace Engine {

class WebVibrationHaptics : public HapticsBackend {
public:
    void Pulse(HapticType type) override;
    bool Available() const override;
};

}  // namespace Engine
#endif
