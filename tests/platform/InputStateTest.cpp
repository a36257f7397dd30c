/*
 * Feeds InputState from scripted devices and from direct pushes and checks what a frame sees.
 * Scripted events arrive when a frame is stepped, so those tests step before they read, while
 * pushes can be read at once.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TestHarness.h"

using namespace Engine;

namespace {
class InputStateTest : public Testing::EngineTest {};
}  // namespace

TEST_F(InputStateTest, PressAndReleaseInOneFrameAreSeenOnTwoFrames) {
    // Down and Up each last one frame. The release is held back to the second frame, so that game
    // code sees the button held at least once.
    input->Tap(0, {10, 20});
    Step();
    EXPECT_TRUE(InputState::GetMouseButtonDown(0));
    EXPECT_TRUE(InputState::GetMouseButton(0));
    EXPECT_FALSE(InputState::GetMouseButtonUp(0));
    Step();
    EXPECT_FALSE(InputState::GetMouseButtonDown(0));
    EXPECT_TRUE(InputState::GetMouseButtonUp(0));
    Step();
    EXPECT_FALSE(InputState::GetMouseButtonUp(0));
    EXPECT_FALSE(InputState::GetMouseButton(0));
}

TEST_F(InputStateTest, TouchPhasesFollowTheFinger) {
    auto touch = std::make_shared<ScriptedInput>(ScriptedInput::Device::Touch);
    Runtime::SetInputSource(touch);
    touch->Press(0, {5, 5});
    touch->Move(0.05, {8, 5});
    touch->Release(0.1, {8, 5});
    Step();
    ASSERT_EQ(InputState::TouchCount(), 1);
    EXPECT_EQ(InputState::GetTouch(0).phase, TouchPhase::Began);
    Step();
    EXPECT_EQ(InputState::GetTouch(0).phase, TouchPhase::Stationary);
    // The script uses times from the start and StepSeconds takes a duration, so the time already
    // run is subtracted.
    StepSeconds(0.05 - Now());  // up to the frame in which the move arrives
    EXPECT_EQ(InputState::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(InputState::GetTouch(0).position.x, 8);
    StepSeconds(0.1 - Now());
    EXPECT_EQ(InputState::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch stays listed for one frame, and the next one drops it.
    Step();
    EXPECT_EQ(InputState::TouchCount(), 0);
}

TEST_F(InputStateTest, NonFinitePositionsAreIgnored) {
    InputState::PushMouseButton(0, true, {NAN, 3});
    EXPECT_FALSE(InputState::GetMouseButton(0));
    // A finite position goes in first, so that a kept value can be told from an overwritten one.
    InputState::PushMouseMove({1, 1});
    InputState::PushMouseMove({INFINITY, 1});
    EXPECT_FLOAT_EQ(InputState::MousePosition().x, 1);
    InputState::PushTouch(1, TouchPhase::Began, {NAN, NAN});
    EXPECT_EQ(InputState::TouchCount(), 0);
}
