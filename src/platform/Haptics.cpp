/*
 * Sends pulses to one shared backend, created on first use: browser vibration under Emscripten,
 * SDL rumble elsewhere.
 */
#include "platform/Haptics.h"

#include "platform/SdlRumbleHaptics.h"
#include "platform/WebVibrationHaptics.h"

namespace Engine {
namespace {
std::shared_ptr<HapticsBackend>& Current() {
    static std::shared_ptr<HapticsBackend> backend;
    return backend;
}
}  // namespace

std::string_view HapticTypeName(HapticType type) {
    switch (type) {
        case HapticType::Success:
            return "Success";
        case HapticType::Failure:
            return "Failure";
        case HapticType::LightImpact:
            return "LightImpact";
        case HapticType::SoftImpact:
            return "SoftImpact";
    }
    return "Unknown";
}

void Haptics::Pulse(HapticType type) {
    Backend().Pulse(type);
}

// A null is simply stored; the next Backend() call finds the slot empty and builds the device
// default.
void Haptics::SetBackend(std::shared_ptr<HapticsBackend> backend) {
    Current() = std::move(backend);
}

// The reference is borrowed from the slot, so keep it no longer than the next SetBackend call.
HapticsBackend& Haptics::Backend() {
    auto& b = Current();
#ifdef __EMSCRIPTEN__
    if (!b) b = std::make_shared<WebVibrationHaptics>();
#else
    if (!b) b = std::make_shared<SdlRumbleHaptics>();
#endif
    return *b;
}

}  // namespace Engine
