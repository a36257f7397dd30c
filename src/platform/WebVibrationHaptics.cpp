#ifdef __EMSCRIPTEN__
#include "platform/WebVibrationHaptics.h"

#include <emscripten.h>

#include "platform/SdlRumbleHaptics.h"

namespace {
// clang-format off
EM_JS(int, maplewick_can_vibrate, (), {
    return typeof navigator !== 'undefined' && typeof navigator.vibrate === 'function' ? 1 : 0;
});
EM_JS(void, maplewick_vibrate, (int milliseconds), {
    if (typeof navigator !== 'undefined' && typeof navigator.vibrate === 'function') navigator.vibrate(milliseconds);
});
// clang-format on
}  // namespace

namespace Engine {

void WebVibrationHaptics::Pulse(HapticType type) {
    // The same lengths as a controller's rumble; a phone's motor has no strength to choose.
    maplewick_vibrate(static_cast<int>(SdlRumbleHaptics::StrengthOf(type).milliseconds));
}

bool WebVibrationHaptics::Available() const {
    return maplewick_can_vibrate() != 0;
}

}  // namespace Engine
#endif
