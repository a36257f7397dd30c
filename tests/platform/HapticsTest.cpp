/*
 * Sends pulses through the static Haptics calls to a recording backend and checks their order,
 * then checks that the SDL rumble backend logs a pulse when it has no device.
 */
#include "platform/Haptics.h"

#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/SdlRumbleHaptics.h"

using namespace Engine;

TEST(HapticsTest, PulsesReachTheBackendInOrder) {
    auto rec = std::make_shared<RecordingHaptics>();
    Haptics::SetBackend(rec);
    Haptics::Success();
    Haptics::Failure();
    Haptics::LightImpact();
    Haptics::SoftImpact();
    // The backend is global, so it is detached before the assertions. rec still shares ownership
    // of the recorder and can read its pulses.
    Haptics::SetBackend(nullptr);
    EXPECT_EQ(rec->pulses, (std::vector<HapticType>{HapticType::Success, HapticType::Failure, HapticType::LightImpact,
                                                    HapticType::SoftImpact}));
}

TEST(HapticsTest, RumbleWithoutADeviceLogsTheKind) {
    Log::SetStderr(false);
    LogCapture log;
    {
        SdlRumbleHaptics rumble;  // the test run has no game controller
        rumble.Pulse(HapticType::LightImpact);
    }
    Log::SetStderr(true);
    EXPECT_EQ(log.Count("Haptic LightImpact"), 1);
}
