/*
 * Finds a rumble-capable device when a pulse is asked for and keeps it open for later pulses.
 * Pulse looks up the motor strengths and the duration, lets OpenDevice start SDL's controller
 * subsystem or replace an unplugged device, and logs when nothing rumbles. _joystick is set
 * whenever a device is open, while _controller is set only when that device was opened as a game
 * controller.
 */
#include "platform/SdlRumbleHaptics.h"

#include <SDL.h>
#include <fmt/format.h>

#include "platform/Log.h"

namespace Engine {

SdlRumbleHaptics::~SdlRumbleHaptics() {
    // The device must be closed before its subsystem shuts down.
    CloseDevice();
    if (_initialised) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

SdlRumbleHaptics::Strength SdlRumbleHaptics::StrengthOf(HapticType type) {
    switch (type) {
        case HapticType::Success:
            return {0x6000, 0xC000, 120};
        case HapticType::Failure:
            return {0xFFFF, 0x8000, 300};
        case HapticType::LightImpact:
            return {0x2000, 0x5000, 30};
        case HapticType::SoftImpact:
            return {0x4000, 0x2000, 50};
    }
    return {0, 0, 0};
}

void SdlRumbleHaptics::CloseDevice() {
    // A controller owns the joystick taken from it, so closing the controller is enough; closing
    // both would release the joystick twice.
    if (_controller)
        SDL_GameControllerClose(_controller);
    else if (_joystick)
        SDL_JoystickClose(_joystick);
    _controller = nullptr;
    _joystick = nullptr;
}

bool SdlRumbleHaptics::OpenDevice() {
    if (!_initialised) {
        // A failed start leaves _initialised false, so the next pulse tries again.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
        _initialised = true;
    }
    // A device may have been unplugged since the last pulse.
    if (_joystick && !SDL_JoystickGetAttached(_joystick)) CloseDevice();
    if (_joystick) return true;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i)) {
            SDL_GameController* gc = SDL_GameControllerOpen(i);
            if (!gc) continue;
            if (SDL_GameControllerHasRumble(gc)) {
                _controller = gc;
                _joystick = SDL_GameControllerGetJoystick(gc);
                return true;
            }
            SDL_GameControllerClose(gc);
        } else {
            SDL_Joystick* js = SDL_JoystickOpen(i);
            if (!js) continue;
            if (SDL_JoystickHasRumble(js)) {
                _joystick = js;
                return true;
            }
            SDL_JoystickClose(js);
        }
    }
    return false;
}

void SdlRumbleHaptics::Pulse(HapticType type) {
    Strength s = StrengthOf(type);
    // A device that opens but refuses the rumble also ends in the log line.
    if (OpenDevice() && SDL_JoystickRumble(_joystick, s.low, s.high, s.milliseconds) == 0) return;
    Log::Info(fmt::format("Haptic {} (no rumble device)", HapticTypeName(type)));
}

}  // namespace Engine
