/*
 * Checks the adapter that turns window events into the engine's input state. Pointer events wait
 * until Step starts a frame, which publishes them through InputState, while keys, focus and quit
 * go straight to callbacks. The pointer tests feed events by hand, step a frame and read the
 * state. The screen size has to be set first, because its height is used to flip positions from
 * the window's downward y to the engine's upward y.
 */
#include "platform/WindowInput.h"

#include <memory>
#include <vector>

#include "TestHarness.h"

namespace Engine {
namespace {

// The window's sink side is fed directly; the runtime samples it at the start of each frame.
class WindowInputTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        window = std::make_shared<WindowInput>();
        window->SetScreenSize(540, 960);
        // The pointer is shared with the runtime, which samples the same object the tests go on
        // feeding.
        Runtime::SetInputSource(window);
    }
    void Pointer(PointerSource source, PointerPhase phase, std::int64_t id, glm::vec2 pos) {
        window->OnPointer({source, phase, id, pos});
    }
    std::shared_ptr<WindowInput> window;
};

TEST_F(WindowInputTest, MouseLeftButtonGoesDownHeldUpWithYFlipped) {
    Pointer(PointerSource::Mouse, PointerPhase::Down, 1, {100, 200});
    Step();
    EXPECT_TRUE(InputState::GetMouseButtonDown(0));
    EXPECT_TRUE(InputState::GetMouseButton(0));
    // 960 - 200 = 760, with the screen height from SetUp.
    EXPECT_EQ(InputState::MousePosition(), Vec2(100, 760));

    Pointer(PointerSource::Mouse, PointerPhase::Move, 1, {150, 300});
    Step();
    // Down holds for one frame only; the held state goes on until the release.
    EXPECT_FALSE(InputState::GetMouseButtonDown(0));
    EXPECT_TRUE(InputState::GetMouseButton(0));
    EXPECT_EQ(InputState::MousePosition(), Vec2(150, 660));

    Pointer(PointerSource::Mouse, PointerPhase::Up, 1, {150, 300});
    Step();
    EXPECT_TRUE(InputState::GetMouseButtonUp(0));
    EXPECT_FALSE(InputState::GetMouseButton(0));
    EXPECT_EQ(window->Pending(), 0u);
}

TEST_F(WindowInputTest, RightAndMiddleButtonsMapToEngineNumbers) {
    // The window counts buttons from 1 (left, middle, right) and the engine from 0 (left, right,
    // middle), so right goes from 3 to 1 and middle stays 2.
    Pointer(PointerSource::Mouse, PointerPhase::Down, 3, {10, 10});
    Pointer(PointerSource::Mouse, PointerPhase::Down, 2, {10, 10});
    Step();
    EXPECT_FALSE(InputState::GetMouseButton(0));
    EXPECT_TRUE(InputState::GetMouseButtonDown(1));
    EXPECT_TRUE(InputState::GetMouseButtonDown(2));
}

TEST_F(WindowInputTest, FingersGetSmallIdsAndPhases) {
    Pointer(PointerSource::Touch, PointerPhase::Down, 90001, {100, 100});
    Pointer(PointerSource::Touch, PointerPhase::Down, 90007, {200, 100});
    Step();
    ASSERT_EQ(InputState::TouchCount(), 2);
    EXPECT_EQ(InputState::GetTouch(0).fingerId, 0);
    EXPECT_EQ(InputState::GetTouch(1).fingerId, 1);
    EXPECT_EQ(InputState::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(InputState::GetTouch(0).position, Vec2(100, 860));

    Pointer(PointerSource::Touch, PointerPhase::Move, 90001, {110, 120});
    Pointer(PointerSource::Touch, PointerPhase::Up, 90007, {200, 100});
    Step();
    EXPECT_EQ(InputState::GetTouch(0).phase, TouchPhase::Moved);
    // y went from 860 to 840: a finger moving down the window loses height in engine terms, so the
    // delta is negative.
    EXPECT_EQ(InputState::GetTouch(0).deltaPosition, Vec2(10, -20));
    // A lifted finger is still listed in the frame that reports its end, and its id becomes free
    // after that.
    EXPECT_EQ(InputState::GetTouch(1).phase, TouchPhase::Ended);

    // The second finger's id is free again; a new finger takes it.
    Pointer(PointerSource::Touch, PointerPhase::Down, 90010, {300, 100});
    Step();
    ASSERT_EQ(InputState::TouchCount(), 2);
    EXPECT_EQ(InputState::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(InputState::GetTouch(1).fingerId, 1);
}

TEST_F(WindowInputTest, MovesOfAnUnknownFingerAreDropped) {
    Pointer(PointerSource::Touch, PointerPhase::Move, 5, {100, 100});
    Pointer(PointerSource::Touch, PointerPhase::Up, 5, {100, 100});
    Step();
    EXPECT_EQ(InputState::TouchCount(), 0);
}

TEST_F(WindowInputTest, KeysFocusAndQuitReachTheApp) {
    std::vector<Key> keys;
    std::vector<bool> focus;
    int quits = 0;
    window->onKey = [&](Key k) { keys.push_back(k); };
    window->onFocus = [&](bool g) { focus.push_back(g); };
    window->onQuit = [&] { ++quits; };
    // No Step here: the callbacks run inside these calls.
    window->OnKey(Key::Restart);
    window->OnFocus(false);
    window->OnQuit();
    EXPECT_EQ(keys, std::vector<Key>{Key::Restart});
    EXPECT_EQ(focus, std::vector<bool>{false});
    EXPECT_EQ(quits, 1);
}

TEST_F(WindowInputTest, ScreenSizeIsPublished) {
    window->SetScreenSize(405, 720);
    EXPECT_EQ(Screen::Width(), 405);
    EXPECT_EQ(Screen::Height(), 720);
    Pointer(PointerSource::Mouse, PointerPhase::Down, 1, {0, 0});
    Step();
    // The flip uses the new height, so y 0 at the top becomes 720.
    EXPECT_EQ(InputState::MousePosition(), Vec2(0, 720));
}

}  // namespace
}  // namespace Engine
