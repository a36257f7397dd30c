/*
 * Opens the SDL window with its renderer and turns SDL events into calls on a sink. The
 * constructor picks a size and place, creates the window and then the renderer that draws into it.
 * After that PumpEvents drains the queue, and mouse and touch input meet in one routine that maps
 * window points to game points and remembers which presses were delivered. Fullscreen changes are
 * checked against the size the window system reports, because SDL's own answer can differ from it.
 */
#include "platform/Window.h"

#include <algorithm>
#include <stdexcept>

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <fmt/format.h>

#include "platform/Log.h"
#include "platform/WindowPlacement.h"

namespace Engine {

// Has no parent window, so it works before a Window exists. False means the box could not be
// shown.
bool Window::ShowStartError(const std::string& title, const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

namespace {
// 180 by 320 keeps the same 9:16 shape that the fitted size uses.
constexpr glm::ivec2 kMinimumSize{180, 320};
}  // namespace

// Without fitDisplay, or when the display gives no usable bounds, the requested size is kept and
// SDL centres the window.
Window::Window(const WindowSettings& settings) : runtime_(std::make_unique<SdlRuntime>(true)) {
    // Must be set before the window is created. On a high-density display the renderer's output
    // can then have more pixels than the window has units, which is why Pointer passes both sizes
    // on.
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    glm::ivec2 size{settings.width, settings.height};
    int x = SDL_WINDOWPOS_CENTERED;
    int y = SDL_WINDOWPOS_CENTERED;
    SDL_Rect usable{};
    if (settings.fitDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        const glm::ivec2 room{usable.w, usable.h};
        // A remembered size of 0x0 means none was stored. A stored one must fit the usable area
        // less the room set aside for the window frame.
        if (settings.remembered != glm::ivec2(0, 0) &&
            WindowPlacement::Usable(settings.remembered, room - WindowPlacement::kFrame, kMinimumSize)) {
            size = settings.remembered;
        } else {
            if (settings.remembered != glm::ivec2(0, 0)) {
                Log::Warning(
                    fmt::format("The stored window size {}x{} does not fit this {}x{} display; the window "
                                "gets a size that does",
                                settings.remembered.x, settings.remembered.y, usable.w, usable.h));
            }
            size = WindowPlacement::Fit(room, 9.0f / 16.0f, size, kMinimumSize);
        }
        // Centred in the usable area, below a top panel rather than under it.
        x = usable.x + std::max(0, (usable.w - size.x) / 2);
        // With a usable area of 1920x1050 starting at (0, 30) and a 540x960 window, this gives x
        // 690 and y 30 + 45 = 75. The max keeps an oversized window at the area's corner instead
        // of pushing it past the top or left.
        y = usable.y + std::max(0, (usable.h - size.y) / 2);
    }
    window_ = SDL_CreateWindow(settings.title.c_str(), x, y, size.x, size.y, flags);
    if (window_ == nullptr) {
        throw std::runtime_error(std::string("window: ") + SDL_GetError());
    }
    SDL_SetWindowMinimumSize(window_, kMinimumSize.x, kMinimumSize.y);
    // The destructor does not run when a constructor throws, so the window has to be destroyed
    // here before the error is passed on.
    try {
        renderer_ = Renderer2D::CreateForWindow(window_, settings.vsync);
    } catch (...) {
        SDL_DestroyWindow(window_);
        throw;
    }
    if (settings.fullscreen) {
        SetFullscreen(true);
    }
}

void Window::ShowError(const std::string& title, const std::string& message) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), window_) != 0) {
        Log::Info(std::string("No message box: ") + SDL_GetError());
    }
}

// The renderer draws into the window, so it goes first. runtime_ is a member and is released only
// after this body.
Window::~Window() {
    renderer_.reset();
    SDL_DestroyWindow(window_);
}

// fullscreen_ changes only at the end, once the request has held, so on both early returns it
// still describes the mode before the call.
void Window::SetFullscreen(bool on) {
    const glm::ivec2 before = SystemSize();
    const glm::ivec2 sdlBefore = Size();
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        return;
    }
    // Without a window manager the X server leaves the window as it is while SDL believes it
    // fullscreen: the game would be drawn for a screen it does not have (HUD off the edge,
    // input mapped wrongly) and a second F11 would not bring it back. Wait a moment for the
    // real change; if none comes, undo the request and keep the game as it was.
    glm::ivec2 now = SystemSize();
    // Waits at most 30 x 10 ms, about 0.3 seconds, and not at all when the size has already
    // changed. Events are pumped so that SDL can take in the change meanwhile.
    for (int i = 0; i < 30 && now == before; ++i) {
        SDL_PumpEvents();
        SDL_Delay(10);
        now = SystemSize();
    }
    // Undoes the request only when SDL reports a new size and the system does not. If neither
    // changed, as when the window already filled the screen, the request stands. Where SystemSize
    // falls back to Size the two agree, so nothing is undone.
    if (now == before && Size() != sdlBefore) {
        SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        SDL_SetWindowSize(window_, sdlBefore.x, sdlBefore.y);
        Log::Warning("The window cannot change its size here (is there a window manager?); F11 leaves it as it is");
        return;
    }
    fullscreen_ = on;
}

// Asks the X server itself when the window runs on X11, and otherwise returns SDL's size.
glm::ivec2 Window::SystemSize() const {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL needs the version filled in before the call to know the layout of the struct.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window_, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        XWindowAttributes attrs;
        // Waits until the server has handled the requests sent so far, so the attributes read next
        // include their effect.
        XSync(info.info.x11.display, False);
        if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attrs) != 0) {
            return {attrs.width, attrs.height};
        }
    }
#endif
    return Size();
}

glm::ivec2 Window::Size() const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

glm::vec2 Window::GameScreenSize() const {
    const ScreenRect vp = renderer_->Viewport();
    return {vp.w, vp.h};
}

// Empties the whole queue even after a quit event, so later events of the same frame still reach
// the sink. False means that a quit was requested.
bool Window::PumpEvents(WindowEventSink& sink) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        HandleEvent(event, sink);
    }
    return !quit_;
}

// Delivers an Up only for a press whose Down was delivered. A Down with no game position is
// dropped and not recorded, so its Up is dropped too. The key includes the source, so finger 1 and
// mouse button 1 stay apart.
void Window::Pointer(WindowEventSink& sink, PointerSource source, PointerPhase phase, std::int64_t id,
                     glm::vec2 windowPoint) {
    const Letterbox& box = renderer_->GetLetterbox();
    const glm::ivec2 windowSize = Size();
    const glm::ivec2 outputSize = renderer_->OutputSize();
    const auto key = std::make_pair(source, id);
    if (phase == PointerPhase::Up) {
        if (pressed_.erase(key) == 0) {
            return;
        }
        // A release outside the game area is clamped instead of dropped; otherwise a press dragged
        // off the picture would never end for the sink.
        sink.OnPointer({source, phase, id, box.WindowToGameClamped(windowPoint, windowSize, outputSize)});
        return;
    }
    const auto game = box.WindowToGame(windowPoint, windowSize, outputSize);
    if (!game) {
        return;
    }
    if (phase == PointerPhase::Down) {
        pressed_.insert(key);
    }
    sink.OnPointer({source, phase, id, *game});
}

void Window::HandleEvent(const SDL_Event& event, WindowEventSink& sink) {
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            sink.OnQuit();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                sink.OnFocus(false);
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                sink.OnFocus(true);
            }
            break;
        case SDL_KEYDOWN:
            // Holding a key sends repeats, and only the first press is passed on.
            if (event.key.repeat != 0) {
                break;
            }
            switch (event.key.keysym.sym) {
                case SDLK_ESCAPE:
                    sink.OnKey(Key::Escape);
                    break;
                case SDLK_r:
                    sink.OnKey(Key::Restart);
                    break;
                case SDLK_F11:
                    sink.OnKey(Key::Fullscreen);
                    break;
                case SDLK_p:
                    sink.OnKey(Key::Pause);
                    break;
                default:
                    break;
            }
            break;
        // Mouse events that SDL synthesises from touches come through as touches already.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Without this check one touch would arrive twice, as a finger and as a mouse.
            if (event.button.which != SDL_TOUCH_MOUSEID) {
                Pointer(sink, PointerSource::Mouse,
                        event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up, event.button.button,
                        {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                const glm::vec2 p{static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
                // A move belongs to the lowest held button, or to no button.
                std::int64_t button = 0;
                // With buttons 1 and 3 held the move gets id 1, the same id that button's Down
                // carried. With none held it keeps 0, which no button uses.
                for (int b = 1; b <= 5; ++b) {
                    if ((event.motion.state & SDL_BUTTON(b)) != 0) {
                        button = b;
                        break;
                    }
                }
                Pointer(sink, PointerSource::Mouse, PointerPhase::Move, button, p);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const glm::ivec2 size = Size();
            // SDL gives finger positions as 0..1 of the window, so they are scaled to the units
            // mouse events use: 0.5 across a 540 wide window is 270.
            const glm::vec2 p{event.tfinger.x * static_cast<float>(size.x),
                              event.tfinger.y * static_cast<float>(size.y)};
            const PointerPhase phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down
                                       : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                                    : PointerPhase::Move;
            Pointer(sink, PointerSource::Touch, phase, static_cast<std::int64_t>(event.tfinger.fingerId), p);
            break;
        }
        default:
            break;
    }
}

}  // namespace Engine
