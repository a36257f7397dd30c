#pragma once
// Vibration pulses of four named kinds. The game decides whether to send one (its vibration
// switch); this facility only delivers it to the backend: the device's rumble by default, a
// recorder in tests.
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

enum class HapticType { Success, Failure, LightImpact, SoftImpact };

std::string_view HapticTypeName(HapticType type);

/// Where pulses go.
class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;
    virtual void Pulse(HapticType type) = 0;
    /// Whether this device can vibrate at all (a browser without the vibration call cannot).
    virtual bool Available() const { return true; }
};

/// Keeps every pulse in order (tests).
class RecordingHaptics : public HapticsBackend {
public:
    void Pulse(HapticType type) override { pulses.push_back(type); }
    bool Available() const override { return available; }
    std::vector<HapticType> pulses;
    bool available = true;
};

class Haptics {
public:
    /// Sends one pulse to the current backend.
    static void Pulse(HapticType type);
    static void Success() { Pulse(HapticType::Success); }
    static void Failure() { Pulse(HapticType::Failure); }
    static void LightImpact() { Pulse(HapticType::LightImpact); }
    static void SoftImpact() { Pulse(HapticType::SoftImpact); }

    /// Replaces the backend; nullptr goes back to the device's own (a browser's vibration, a
    /// controller's rumble on the desktop).
    static void SetBackend(std::shared_ptr<HapticsBackend> backend);
    static HapticsBackend& Backend();
};

}  // namespace Engine
