/*
 * Checks how InputManager turns raw pointer events into tap, hold and up events, and how an
 * InputHandler attaches to them. The fixture queues a list of pushes, the input source replays
 * that list when the engine next pumps input, and three subscribers append what the manager raises
 * to one ordered record. Tests then compare that record with the manager's own state. Some tests
 * call HandleTouch directly instead, which skips the queue and the frame step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "TestHarness.h"
#include "input/InputHandler.h"
#include "input/InputManager.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/InputSource.h"
#include "platform/RectTransform.h"

using namespace Engine;
using Orvane::Maplewick::Input::InputManager;

namespace {

// Pushes raw backend events frame by frame: one list of pushes per frame.
struct RawInput : InputSource {
    std::vector<std::function<void()>> frames;
    size_t next = 0;
    void Pump(double) override {
        // Each pump consumes at most one queued list. Once the queue is used up, a pump pushes
        // nothing, so plain Step() calls are frames without new input and do not disturb the
        // pairing of later Frame() calls.
        if (next < frames.size()) frames[next++]();
    }
};

// One raised event. Taps and ups carry no movement, so that field stays zero for them.
struct Recorded {
    std::string kind;
    Vec3 position;
    Vec3 movement;
};

class InputManagerTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        raw = std::make_shared<RawInput>();
        Runtime::SetInputSource(raw);
        GameObject* cam = Runtime::CreateObject("Main Camera");
        cam->SetTag(Camera::kMainCameraTag);
        cam->GetTransform().SetPosition({1, 2, -14});
        cam->AddComponent<Camera>();
        manager = Runtime::CreateObject("Input")->AddComponent<InputManager>();
        // TapCounter is built from this same played level, so the manager has to be registered
        // here before a handler can connect to it.
        Testing::PlayedLevel().input.Set(manager);
        manager->OnTap.Add(this, [this](Vec3 p) { events.push_back({"tap", p, {}}); });
        manager->OnHold.Add(this, [this](Vec3 p, Vec3 m) { events.push_back({"hold", p, m}); });
        manager->OnUp.Add(this, [this](Vec3 p) { events.push_back({"up", p, {}}); });
        Step();  // first active: the camera is found
    }
    /// Plays one frame of raw events.
    void Frame(std::function<void()> pushes = [] {}) {
        // The list must be queued before the step, because the pump inside Step() is what runs it.
        // Calling Frame() with no argument queues an empty list.
        raw->frames.push_back(std::move(pushes));
        Step();
    }
    std::vector<std::string> Kinds() const {
        std::vector<std::string> k;
        for (auto& e : events) k.push_back(e.kind);
        return k;
    }
    /// A UI panel over the bottom fifth of the screen.
    void AddBottomPanel() {
        // Anchors from 0 to 0.2 of the height with a zero sizeDelta make the panel exactly the
        // bottom fifth. A touch at y = 50 lands on it, while one at y = 600 is above it.
        GameObject* canvas = Runtime::CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* panel = Runtime::CreateObject("Panel");
        panel->GetTransform().SetParent(&canvas->GetTransform(), false);
        auto* rt = panel->AddComponent<RectTransform>();
        rt->SetAnchors({0, 0}, {1, 0.2f});
        rt->sizeDelta = {0, 0};
        panel->AddComponent<Image>();
    }

    std::shared_ptr<RawInput> raw;
    // Not owned here: the component belongs to the "Input" object created in SetUp.
    InputManager* manager = nullptr;
    std::vector<Recorded> events;
};

using V = std::vector<std::string>;

}  // namespace

TEST_F(InputManagerTest, AMousePressTapsAndHoldsInTheSameFrameThenReleases) {
    Frame([] { InputState::PushMouseButton(0, true, {100, 500}); });
    ASSERT_EQ(Kinds(), (V{"tap", "hold"}));
    EXPECT_EQ(events[0].position, events[1].position);
    // the event position is camera-local, one unit in front of the camera
    EXPECT_NEAR(events[0].position.z, 1.0f, 1e-4f);
    // Converting the camera-local event position back to world space must give the point the
    // manager stored for the same sample.
    EXPECT_NEAR(glm::distance(manager->GetWorldPoint(events[0].position), manager->LastTouchWorldPoint), 0, 1e-4f);
    Frame([] { InputState::PushMouseMove({120, 500}); });
    Frame([] { InputState::PushMouseButton(0, false, {120, 500}); });
    EXPECT_EQ(Kinds(), (V{"tap", "hold", "hold", "up"}));  // the button is no longer held when released
}

TEST_F(InputManagerTest, HoldMovementIsMultipliedAndTheFirstHoldMeasuresFromThePreviousGesture) {
    Frame([] { InputState::PushMouseButton(0, true, {100, 500}); });
    // Index 0 is the tap and index 1 the hold raised in the same frame.
    const Vec3 firstPos = events[1].position;
    EXPECT_NEAR(glm::distance(events[1].movement, firstPos * 10.0f), 0, 1e-4f);  // from the origin at first
    Frame([] { InputState::PushMouseMove({140, 500}); });
    const Vec3 lastPos = events.back().position;
    EXPECT_NEAR(glm::distance(events.back().movement, (lastPos - firstPos) * 10.0f), 0, 1e-4f);
    // The two steps telescope: firstPos * 10 plus (lastPos - firstPos) * 10 is lastPos * 10.
    EXPECT_NEAR(glm::distance(manager->TotalTouchMovement, firstPos * 10.0f + (lastPos - firstPos) * 10.0f), 0, 1e-3f);
    Frame([] { InputState::PushMouseButton(0, false, {140, 500}); });
    const Vec3 totalAfterRelease = manager->TotalTouchMovement;
    Frame();
    EXPECT_EQ(manager->TotalTouchMovement, totalAfterRelease);  // kept after the release
    events.clear();
    Frame([] { InputState::PushMouseButton(0, true, {300, 200}); });
    ASSERT_EQ(Kinds(), (V{"tap", "hold"}));
    // The previous position survives the release, so this first hold is measured from where the
    // last gesture ended, not from the origin.
    EXPECT_NEAR(glm::distance(events[1].movement, (events[1].position - lastPos) * 10.0f), 0, 1e-4f);
    EXPECT_EQ(manager->TotalTouchMovement, events[1].movement);  // reset at the touch-down
}

TEST_F(InputManagerTest, ATouchThatBeginsOverTheUiRaisesNothingUntilTheNextTouchDown) {
    AddBottomPanel();
    Frame([] { InputState::PushTouch(3, TouchPhase::Began, {270, 50}); });
    Frame([] { InputState::PushTouch(3, TouchPhase::Moved, {270, 600}); });  // dragged off the UI
    Frame([] { InputState::PushTouch(3, TouchPhase::Ended, {270, 600}); });
    EXPECT_TRUE(events.empty());
    // The UI flag outlasts the release; it is the next touch-down, off the panel, that lets events
    // through again.
    EXPECT_TRUE(manager->IsClickedUI());
    Frame([] { InputState::PushTouch(4, TouchPhase::Began, {270, 600}); });
    // Unlike a mouse press, a touch's first frame raises only the tap; its holds come from later
    // moves.
    EXPECT_EQ(Kinds(), (V{"tap"}));
}

TEST_F(InputManagerTest, MovesAndReleasesBeforeAnyTouchDownRaiseNothing) {
    // Called directly, with no Began before it, so no gesture is open when these samples arrive.
    manager->HandleTouch(0, {100, 100}, TouchPhase::Moved);
    manager->HandleTouch(0, {100, 100}, TouchPhase::Ended);
    EXPECT_TRUE(events.empty());
    EXPECT_NE(manager->LastTouchWorldPoint, Vec3(0));  // the sample was still converted
}

TEST_F(InputManagerTest, OnlyTheFirstTouchIsFollowedAndTheMouseIsIgnoredWhileAnyTouchExists) {
    Frame([] {
        InputState::PushTouch(1, TouchPhase::Began, {100, 500});
        InputState::PushTouch(2, TouchPhase::Began, {400, 500});
        InputState::PushMouseButton(0, true, {270, 800});
    });
    ASSERT_EQ(Kinds(), (V{"tap"}));
    const Vec3 first = events[0].position;
    Frame([] { InputState::PushTouch(2, TouchPhase::Moved, {420, 500}); });  // second finger: ignored
    EXPECT_EQ(Kinds(), (V{"tap"}));
    Frame([] { InputState::PushTouch(1, TouchPhase::Moved, {110, 500}); });
    EXPECT_EQ(Kinds(), (V{"tap", "hold"}));
    EXPECT_GT(events[1].position.x, first.x);
}

TEST_F(InputManagerTest, AStationaryTouchRaisesNoHoldAndKeepsTheLastMovement) {
    Frame([] { InputState::PushTouch(1, TouchPhase::Began, {100, 500}); });
    Frame([] { InputState::PushTouch(1, TouchPhase::Moved, {130, 500}); });
    const Vec3 movement = manager->Movement;
    // A nonzero movement is needed here, or the later check that it was kept would also pass if it
    // had been reset to zero.
    ASSERT_NE(movement, Vec3(0));
    events.clear();
    Frame();  // the touch stays down without moving
    Frame();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(manager->Movement, movement);
    Frame([] { InputState::PushTouch(1, TouchPhase::Canceled, {130, 500}); });
    EXPECT_TRUE(events.empty());  // a cancelled touch raises no up
}

TEST_F(InputManagerTest, PointersOffTheWindowStartNothingButAReleaseThereStillEndsTheGesture) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // One point left of the window, one above it, and two that are not finite. The stored world
    // point staying zero shows that they are rejected before conversion.
    for (Vec2 bad : {Vec2(-5, 100), Vec2(100, 2000), Vec2(nan, 100), Vec2(100, inf)})
        manager->HandleTouch(0, bad, TouchPhase::Began);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(manager->LastTouchWorldPoint, Vec3(0));

    manager->HandleTouch(0, {100, 100}, TouchPhase::Began);
    // Samples off the window in mid-gesture raise no hold, yet they leave the gesture open so that
    // the release can still end it.
    manager->HandleTouch(0, {-40, 100}, TouchPhase::Moved);
    manager->HandleTouch(0, {nan, 100}, TouchPhase::Moved);
    EXPECT_EQ(Kinds(), (V{"tap"}));
    manager->HandleTouch(0, {-40, 100}, TouchPhase::Ended);
    ASSERT_EQ(Kinds(), (V{"tap", "up"}));
    // The up event is projected back to the screen: x = -40 must come out as 0.
    const Vec3 edge = manager->GetWorldPoint(events[1].position);
    Camera* cam = manager->MainCam();
    EXPECT_NEAR(cam->WorldToScreenPoint(edge).x, 0.0f, 1e-2f);  // clamped to the window's edge
}

TEST_F(InputManagerTest, TouchRaysStartAtTheCameraAndPassThroughTheTouch) {
    manager->HandleTouch(0, {200, 300}, TouchPhase::Began);
    const Ray ray = manager->GetLastTouchRay();
    EXPECT_EQ(ray.origin, Vec3(1, 2, -14));
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    const Ray viaEvent = manager->GetTouchRay(events[0].position);
    EXPECT_NEAR(glm::distance(viaEvent.direction, ray.direction), 0.0f, 1e-5f);
    const Ray camRay = manager->MainCam()->ScreenPointToRay({200, 300});
    EXPECT_NEAR(glm::distance(camRay.direction, ray.direction), 0.0f, 1e-5f);
}

namespace {
// Counts the callbacks it receives. It never subscribes or unsubscribes itself, so the changes in
// subscriber counts below do not come from its own code.
struct TapCounter : Orvane::Maplewick::Input::InputHandler {
    TapCounter() : InputHandler(Testing::PlayedLevel()) {}
    int started = 0, taps = 0, holds = 0, ups = 0;
    void InstanceStart() override { ++started; }
    void InstanceDestroy() override {}
    void OnTap(Vec3) override { ++taps; }
    void OnTapHold(Vec3, Vec3) override { ++holds; }
    void OnTapUp(Vec3) override { ++ups; }
};
}  // namespace

TEST_F(InputManagerTest, AnInputHandlerConnectsOnFirstUseAndDisconnectsWhenDestroyed) {
    auto* handler = Runtime::CreateObject("Handler")->AddComponent<TapCounter>();
    EXPECT_EQ(manager->OnTap.Count(), 1u);                            // only the test's own recorder so far
    Frame([] { InputState::PushMouseButton(0, true, {100, 500}); });  // started before the input is read
    EXPECT_EQ(handler->started, 1);
    EXPECT_EQ(manager->OnTap.Count(), 2u);
    Frame([] { InputState::PushMouseMove({120, 500}); });
    Frame([] { InputState::PushMouseButton(0, false, {120, 500}); });
    EXPECT_EQ(handler->taps, 1);
    // The press gives a tap and a hold, the move a second hold, and the release only an up.
    EXPECT_EQ(handler->holds, 2);
    EXPECT_EQ(handler->ups, 1);
    Runtime::Destroy(&handler->GetGameObject());
    Step();
    // Each event is back to the fixture's single recorder. The counts are read from the manager
    // because the handler must not be used once destroyed.
    EXPECT_EQ(manager->OnTap.Count(), 1u);
    EXPECT_EQ(manager->OnHold.Count(), 1u);
    EXPECT_EQ(manager->OnUp.Count(), 1u);
    EXPECT_EQ(manager->SwipeHappened.Count(), 0u);
}
