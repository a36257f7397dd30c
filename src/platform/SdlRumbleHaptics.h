#pragma once
// Haptics through SDL rumble: the first connected game controller (or joystick) that supports
// rumble gets a short pulse whose strength and length depend on the kind. Without such a device
// each pulse becomes one log line.
#include "platform/Haptics.h"

struct _SDL_GameController;
struct _SDL_Joystick;

namespace Engine {

class SdlRumbleHaptics : public HapticsBackend {
public:
    SdlRumbleHaptics() = default;
    ~SdlRumbleHaptics() override;
    SdlRumbleHaptics(const SdlRumbleHaptics&) = delete;
    SdlRumbleHaptics& operator=(const SdlRumbleHaptics&) = delete;

    void Pulse(HapticType type) override;

    struct Strength {
        unsigned short low;
        unsigned short high;
        unsigned int milliseconds;
    };
    static Strength StrengthOf(HapticType type);

private:
    bool OpenDevice();
    void CloseDevice();
    bool _initialised = false;
    _SDL_GameController* _controller = nullptr;
    _SDL_Joystick* _joystick = nullptr;
};

}  // namespace Engine
