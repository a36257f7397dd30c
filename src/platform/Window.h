#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "platform/Letterbox.h"
#include "platform/Renderer2D.h"
#include "platform/SdlRuntime.h"
#include "platform/WindowEventSink.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

struct WindowSettings {
    std::string title = "Maplewick";
    /// The game's own size; a smaller display gets the largest window of this shape that fits.
    int width = 540;
    int height = 960;
    /// The size the player gave the window last time (0 x 0: none); used while it fits.
    glm::ivec2 remembered{0, 0};
    /// Fit the first window to the display's usable area (tests ask for the size as it stands).
    bool fitDisplay = true;
    bool vsync = true;
    bool fullscreen = false;
};

/// The game's SDL window: portrait, resizable, high-DPI aware, with the game screen
/// letterboxed to 9:16 inside it. Owns the renderer that draws into it and translates SDL
/// events into pointer, key, focus and quit calls on a WindowEventSink.
class Window {
public:
    /// Throws std::runtime_error when SDL cannot open a window (no video driver).
    explicit Window(const WindowSettings& settings = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Renderer2D& Renderer() { return *renderer_; }

    /// Tells the player of a problem that stops the game in a message box over this window; it
    /// returns when the player closes the box (at once where the system can show none).
    void ShowError(const std::string& title, const std::string& message);
    /// The same before any game window is open; false where no message can be shown.
    static bool ShowStartError(const std::string& title, const std::string& message);

    /// Handles every pending SDL event. Returns false once a quit was asked for.
    bool PumpEvents(WindowEventSink& sink);

    /// Translates one event (also used to feed scripted events in tests).
    void HandleEvent(const SDL_Event& event, WindowEventSink& sink);

    void SetFullscreen(bool on);
    void ToggleFullscreen() { SetFullscreen(!fullscreen_); }
    bool IsFullscreen() const { return fullscreen_; }

    /// Window size in window coordinates (points on high-DPI screens).
    glm::ivec2 Size() const;
    /// Size of the letterboxed game screen in its own pixels.
    glm::vec2 GameScreenSize() const;
    /// Where a game-screen pixel lies in window coordinates (points; CSS pixels in a browser).
    glm::vec2 GameToWindow(glm::vec2 gamePoint) const {
        return renderer_->GetLetterbox().GameToWindow(gamePoint, Size(), renderer_->OutputSize());
    }
    bool QuitRequested() const { return quit_; }
    SDL_Window* Handle() { return window_; }

private:
    /// The size the window system really gave the window (on X11 asked of the X server, since
    /// SDL takes a fullscreen request as granted); SDL's own idea elsewhere.
    glm::ivec2 SystemSize() const;
    void Pointer(WindowEventSink& sink, PointerSource source, PointerPhase phase, std::int64_t id,
                 glm::vec2 windowPoint);

    std::unique_ptr<SdlRuntime> runtime_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer2D> renderer_;
    bool fullscreen_ = false;
    bool quit_ = false;
    // Pointers pressed inside the game screen; their release is always delivered so that a
    // finger lifted over the bars does not stay held.
    std::set<std::pair<PointerSource, std::int64_t>> pressed_;
};

}  // namespace Engine
