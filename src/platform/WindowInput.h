#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "platform/InputSource.h"
#include "platform/WindowEventSink.h"

namespace Engine {

/// Bridges the window to the engine: receives the window's events between frames, hands keys,
/// focus and quit to the app at once, and replays pointer events into InputState when the
/// runtime samples input at the start of a frame. Converts game-screen pixels (y down) into the
/// engine's screen pixels (origin bottom left, y up).
class WindowInput : public WindowEventSink, public InputSource {
public:
    std::function<void(Key)> onKey;
    std::function<void(bool gained)> onFocus;
    std::function<void()> onQuit;

    /// The game screen's size in pixels; also published to Screen.
    void SetScreenSize(int width, int height);

    void OnPointer(const PointerEvent& event) override;
    void OnKey(Key key) override;
    void OnFocus(bool gained) override;
    void OnQuit() override;

    void Pump(double gameTime) override;

    /// Pointer events waiting for the next frame.
    std::size_t Pending() const { return pending_.size(); }

private:
    int FingerIndex(std::int64_t sdlFinger, bool allocate);

    int height_ = 960;
    std::vector<PointerEvent> pending_;
    // SDL finger ids are large and arbitrary; the game expects small ones (0 for the first
    // finger down), so each finger gets the lowest free index while it touches.
    std::map<std::int64_t, int> fingers_;
};

}  // namespace Engine
