/*
 * Checks how a Window turns SDL events into calls on a WindowEventSink, and which size it takes
 * when it opens, is resized or toggles fullscreen. Small builders make SDL events, which reach the
 * window by two routes: straight through HandleEvent, or through SDL's own queue and PumpEvents,
 * which also covers what SDL does to events on the way in. The results collect in a RecordingSink
 * in order of arrival, so the checks pick them out by index. The fixture opens a fresh 540x960
 * window for each of its tests, while the display-fit and X display tests build their own.
 */
#include "platform/Window.h"
#include "platform/WindowPlacement.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

// Records what the window delivers, the boundary between the window and the engine's input.
struct RecordingSink : WindowEventSink {
    // Nothing empties these lists by itself, so a test that pumps in several rounds has to clear
    // them before it counts again.
    std::vector<PointerEvent> pointers;
    std::vector<Key> keys;
    // True for focus gained, false for focus lost.
    std::vector<bool> focus;
    int quits = 0;
    void OnPointer(const PointerEvent& e) override { pointers.push_back(e); }
    void OnKey(Key k) override { keys.push_back(k); }
    void OnFocus(bool gained) override { focus.push_back(gained); }
    void OnQuit() override { ++quits; }
};

// Coordinates are window pixels. The default mouse id stands for an ordinary mouse; passing
// SDL_TOUCH_MOUSEID marks the event as one SDL made from a touch. No window id is set here, so
// tests that go through the queue fill it in themselves.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// nx and ny are fractions of the whole window, bars included, not pixels: 0.5 across a 540 wide
// window is x 270.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float nx, float ny) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = nx;
    e.tfinger.y = ny;
    return e;
}

// A nonzero repeat marks the events SDL sends while a key is held down.
SDL_Event KeyDown(SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

// GoogleTest builds a new fixture object for each test, so neither the window's size nor the
// recorded events carry over from one test to the next.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        WindowSettings s;
        s.vsync = false;
        // Keeps the window at 540x960 even on a display less tall than that. The pixel positions
        // expected below rely on this size, at which window and game screen coordinates are the
        // same.
        s.fitDisplay = false;
        window = std::make_unique<Window>(s);
    }
    std::unique_ptr<Window> window;
    RecordingSink sink;
};

TEST_F(WindowTest, OpensPortraitAndDrawsIntoItsRenderer) {
    EXPECT_EQ(window->Size(), glm::ivec2(540, 960));
    EXPECT_EQ(window->GameScreenSize(), glm::vec2(540, 960));
    DrawList list;
    list.clearColor = ColorFromHex(0x2ECC71);
    window->Renderer().Draw(list, glm::mat4(1.0f));
    // The pixel is read before Present, because SDL treats the back buffer's contents as invalid
    // once it has been presented. An empty draw list leaves just the clear colour, so the centre
    // must show exactly that.
    EXPECT_EQ(window->Renderer().ReadPixel(270, 480), glm::u8vec4(0x2E, 0xCC, 0x71, 255));
    window->Renderer().Present();
}

TEST_F(WindowTest, MouseButtonsBecomePointerEventsInGameScreenPixels) {
    window->HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200), sink);
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 110;
    move.motion.y = 220;
    // Motion events carry the held buttons as a mask rather than a single button; this one says
    // the left button is still down.
    move.motion.state = SDL_BUTTON_LMASK;
    window->HandleEvent(move, sink);
    window->HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 120, 240), sink);
    ASSERT_EQ(sink.pointers.size(), 3u);
    EXPECT_EQ(sink.pointers[0].phase, PointerPhase::Down);
    EXPECT_EQ(sink.pointers[0].source, PointerSource::Mouse);
    // The left button reports pointer id 1, and the move below must share it so that press, drag
    // and release read as one gesture.
    EXPECT_EQ(sink.pointers[0].id, 1);
    EXPECT_EQ(sink.pointers[0].position, glm::vec2(100, 200));
    EXPECT_EQ(sink.pointers[1].phase, PointerPhase::Move);
    EXPECT_EQ(sink.pointers[1].id, 1);
    EXPECT_EQ(sink.pointers[2].phase, PointerPhase::Up);
    EXPECT_EQ(sink.pointers[2].position, glm::vec2(120, 240));
}

TEST_F(WindowTest, QueuedEventsArriveThroughThePump) {
    SDL_Event down = MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20);
    // SDL_PushEvent copies the event into the queue, so the window id has to be set before the
    // push.
    down.button.windowID = SDL_GetWindowID(window->Handle());
    SDL_PushEvent(&down);
    SDL_Event key = KeyDown(SDLK_r);
    SDL_PushEvent(&key);
    EXPECT_TRUE(window->PumpEvents(sink));
    ASSERT_EQ(sink.pointers.size(), 1u);
    EXPECT_EQ(sink.pointers[0].position, glm::vec2(10, 20));
    EXPECT_EQ(sink.keys, std::vector<Key>{Key::Restart});
}

TEST_F(WindowTest, FingersKeepTheirIdsAndUseNormalisedPositions) {
    window->HandleEvent(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), sink);
    window->HandleEvent(Finger(SDL_FINGERDOWN, 9, 0.1f, 0.9f), sink);
    window->HandleEvent(Finger(SDL_FINGERMOTION, 7, 0.6f, 0.25f), sink);
    window->HandleEvent(Finger(SDL_FINGERUP, 9, 0.1f, 0.9f), sink);
    ASSERT_EQ(sink.pointers.size(), 4u);
    EXPECT_EQ(sink.pointers[0].source, PointerSource::Touch);
    EXPECT_EQ(sink.pointers[0].id, 7);
    // Half of 540 is 270 and a quarter of 960 is 240; the later move to 0.6 gives 324. The two
    // fingers' events interleave, and the ids alone tell them apart.
    EXPECT_EQ(sink.pointers[0].position, glm::vec2(270, 240));
    EXPECT_EQ(sink.pointers[1].id, 9);
    EXPECT_EQ(sink.pointers[2].phase, PointerPhase::Move);
    EXPECT_FLOAT_EQ(sink.pointers[2].position.x, 324.0f);
    EXPECT_EQ(sink.pointers[3].phase, PointerPhase::Up);
    EXPECT_EQ(sink.pointers[3].id, 9);
}

// SDL rewrites finger events relative to the renderer's viewport as they enter its queue, so
// here they go through the queue after a drawn frame, as in play. On a screen that is not 9:16
// the letterbox offset was applied twice: a finger on the pause button landed below it.
TEST_F(WindowTest, AFingerThroughSdlsQueueLandsWhereTheMouseDoesOnEveryShape) {
    struct Shape {
        const char* name;
        int w, h;
    };
    const Shape shapes[] = {
        {"9:16", 360, 640}, {"19.5:9", 390, 844}, {"20:9", 412, 915}, {"4:3", 768, 1024}, {"16:9 landscape", 1280, 720},
    };
    const Uint32 id = SDL_GetWindowID(window->Handle());
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        SDL_SetWindowSize(window->Handle(), shape.w, shape.h);
        // Lets the window take in the resize before its size is checked and a frame is drawn for
        // the new shape.
        window->PumpEvents(sink);
        ASSERT_EQ(window->Size(), glm::ivec2(shape.w, shape.h));
        // The drawn frame sets the renderer's viewport for this shape, which is what SDL uses when
        // the fingers are pushed below. Without it the events would meet the viewport of the
        // previous shape.
        window->Renderer().Draw(DrawList{}, glm::mat4(1.0f));
        window->Renderer().Present();
        const ScreenRect vp = window->Renderer().Viewport();
        // Near the top-left corner (where the pause button is), the middle, near the bottom right.
        for (const glm::vec2 f : {glm::vec2(0.08f, 0.12f), glm::vec2(0.5f, 0.5f), glm::vec2(0.93f, 0.9f)}) {
            // The target is chosen in game pixels, then moved by the viewport's corner into window
            // pixels. At 768x1024 the game is 576 wide and starts at x 96, so the first point is
            // game (46.08, 122.88) and window (142.08, 122.88), which the finger sends as about
            // (0.185, 0.12).
            const glm::vec2 game = f * glm::vec2(vp.w, vp.h);
            const glm::vec2 at = glm::vec2(vp.x, vp.y) + game;
            SDL_Event finger =
                Finger(SDL_FINGERDOWN, 5, at.x / static_cast<float>(shape.w), at.y / static_cast<float>(shape.h));
            finger.tfinger.windowID = id;
            SDL_PushEvent(&finger);
            finger.type = SDL_FINGERUP;
            SDL_PushEvent(&finger);
            SDL_Event mouse = MouseButton(SDL_MOUSEBUTTONDOWN, static_cast<int>(at.x), static_cast<int>(at.y));
            mouse.button.windowID = id;
            SDL_PushEvent(&mouse);
            mouse.type = SDL_MOUSEBUTTONUP;
            SDL_PushEvent(&mouse);
            // Drops whatever earlier rounds delivered, so the four events expected are finger
            // down, finger up, mouse down and mouse up, in that order.
            sink.pointers.clear();
            window->PumpEvents(sink);
            ASSERT_EQ(sink.pointers.size(), 4u);
            EXPECT_EQ(sink.pointers[0].source, PointerSource::Touch);
            EXPECT_NEAR(sink.pointers[0].position.x, game.x, 0.5f);
            EXPECT_NEAR(sink.pointers[0].position.y, game.y, 0.5f);
            EXPECT_EQ(sink.pointers[2].source, PointerSource::Mouse);
            // The mouse is given whole pixels, cut down from the fractional point, so it may
            // differ from the finger by nearly one pixel; hence the wider tolerance than for the
            // finger alone.
            EXPECT_NEAR(sink.pointers[2].position.x, sink.pointers[0].position.x, 1.0f);
            EXPECT_NEAR(sink.pointers[2].position.y, sink.pointers[0].position.y, 1.0f);
        }
    }
}

// SDL can report one touch both as a finger and as a mouse with the id SDL_TOUCH_MOUSEID. The
// press, move and release with that id must all be dropped, leaving two events out of the five
// sent.
TEST_F(WindowTest, MouseEventsSynthesisedFromTouchAreNotCountedTwice) {
    window->HandleEvent(Finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f), sink);
    window->HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 270, 480, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), sink);
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.which = SDL_TOUCH_MOUSEID;
    move.motion.x = 280;
    move.motion.y = 500;
    move.motion.state = SDL_BUTTON_LMASK;
    window->HandleEvent(move, sink);
    window->HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 280, 500, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), sink);
    window->HandleEvent(Finger(SDL_FINGERUP, 2, 0.52f, 0.52f), sink);
    ASSERT_EQ(sink.pointers.size(), 2u);
    EXPECT_EQ(sink.pointers[0].source, PointerSource::Touch);
    EXPECT_EQ(sink.pointers[1].source, PointerSource::Touch);
}

TEST_F(WindowTest, PointersInTheBarsAreIgnoredButAReleaseThereIsDelivered) {
    SDL_SetWindowSize(window->Handle(), 1280, 960);  // game screen 540 wide, starting at x 370
    ASSERT_EQ(window->Size(), glm::ivec2(1280, 960));
    window->HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 300), sink);  // in the left bar
    // This release is dropped too, since its press never reached the sink. A release in the bars
    // counts only for a pointer whose press was delivered.
    window->HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 100, 300), sink);
    EXPECT_TRUE(sink.pointers.empty());

    window->HandleEvent(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f), sink);     // inside
    window->HandleEvent(Finger(SDL_FINGERMOTION, 3, 0.05f, 0.5f), sink);  // dragged into the bar
    window->HandleEvent(Finger(SDL_FINGERUP, 3, 0.05f, 0.5f), sink);      // lifted there
    ASSERT_EQ(sink.pointers.size(), 2u);
    EXPECT_EQ(sink.pointers[0].phase, PointerPhase::Down);
    EXPECT_FLOAT_EQ(sink.pointers[0].position.x, 640.0f - 370.0f);
    // The move into the bar is missing, but the release has to arrive or the game would think the
    // finger is still down. Its x is 0.05 * 1280 = 64, which is 306 left of the game screen, and
    // is clamped to 0.
    EXPECT_EQ(sink.pointers[1].phase, PointerPhase::Up);
    EXPECT_EQ(sink.pointers[1].position, glm::vec2(0.0f, 480.0f));  // pulled onto the edge
}

// The first window fits the display's usable area at the game's shape, and takes the size the
// player gave it last time only while that still fits (the dummy display is 1024x768).
TEST(WindowFitTest, TheFirstWindowFitsTheDisplayAndARememberedSizeIsCheckedFirst) {
    // SDL has to be running before the display can be asked for its bounds, which happens before
    // the first window exists.
    SdlRuntime sdl(true);
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    struct Case {
        const char* name;
        glm::ivec2 remembered;
        bool kept;
    };
    const Case cases[] = {
        {"none stored", {0, 0}, false},
        {"a size that fits", {300, 500}, true},
        {"taller than the display", {540, 4000}, false},
        {"smaller than the window may be", {20, 30}, false},
        {"negative", {-300, 500}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowSettings s;
        s.vsync = false;
        // fitDisplay is left at its default here, unlike in the fixture, so the remembered size
        // and the fit both come into play.
        s.remembered = c.remembered;
        Window window(s);
        const glm::ivec2 size = window.Size();
        if (c.kept) {
            // 300x500 is not 9:16, so this also shows that a remembered size is taken as it is and
            // not reshaped.
            EXPECT_EQ(size, c.remembered);
            continue;
        }
        EXPECT_LE(size.y, usable.h);
        EXPECT_LE(size.x, usable.w);
        // The tolerance leaves room for rounding to whole pixels: 383x680, for instance, has a
        // ratio of 0.5632 and not 0.5625.
        EXPECT_NEAR(static_cast<float>(size.x) / static_cast<float>(size.y), 9.0f / 16.0f, 0.01f);
        EXPECT_GE(size.y, usable.h - 2 * WindowPlacement::kFrame.y);  // as large as fits
    }
}

TEST_F(WindowTest, KeysFocusAndQuit) {
    window->HandleEvent(KeyDown(SDLK_ESCAPE), sink);
    window->HandleEvent(KeyDown(SDLK_r), sink);
    window->HandleEvent(KeyDown(SDLK_r, 1), sink);  // auto-repeat does not restart twice
    window->HandleEvent(KeyDown(SDLK_F11), sink);
    window->HandleEvent(KeyDown(SDLK_a), sink);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. The unmapped letter key must leave no entry.
    EXPECT_EQ(sink.keys, (std::vector<Key>{Key::Escape, Key::Restart, Key::Fullscreen}));

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    window->HandleEvent(focus, sink);
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    window->HandleEvent(focus, sink);
    EXPECT_EQ(sink.focus, (std::vector<bool>{false, true}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // A quit both reaches the sink and makes the pump return false, and the window remembers it.
    EXPECT_FALSE(window->PumpEvents(sink));
    EXPECT_EQ(sink.quits, 1);
    EXPECT_TRUE(window->QuitRequested());
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// On a display without a window manager the window cannot change size, though SDL takes the
// fullscreen request as granted: the game was drawn for a screen it did not have and a second
// F11 did not restore it. F11 now keeps the game as it was. Needs a real X display, so it runs
// from tests/process/f11-without-a-window-manager.sh (under Xvfb) and is skipped elsewhere.
TEST(WindowXTest, F11WhereTheWindowCannotChangeSizeKeepsTheGameAsItWas) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // The null check comes first because building a std::string from a null pointer is undefined.
    // MAPLEWICK_NO_WM needs only to be set; its value is not looked at.
    if (!driver || std::string(driver) != "x11" || !std::getenv("MAPLEWICK_NO_WM")) {
        GTEST_SKIP() << "needs an X display without a window manager";
    }
    Window window;
    RecordingSink sink;
    // The X server answers asynchronously, so several pumps give late window events a chance to
    // arrive before the size is taken as the baseline.
    for (int i = 0; i < 10; ++i) window.PumpEvents(sink);
    const glm::ivec2 size = window.Size();
    const glm::vec2 game = window.GameScreenSize();
    // The second press starts from a window that is still not fullscreen, so it repeats the
    // refused request and must change nothing either.
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        window.ToggleFullscreen();
        for (int i = 0; i < 10; ++i) window.PumpEvents(sink);
        EXPECT_FALSE(window.IsFullscreen());
        EXPECT_EQ(window.Size(), size);
        EXPECT_EQ(window.GameScreenSize(), game);
    }
}

}  // namespace
}  // namespace Engine
