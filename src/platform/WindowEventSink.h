#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace Engine {

enum class PointerPhase { Down, Move, Up };
enum class PointerSource { Mouse, Touch };

/// A mouse button or a finger, in game-screen pixels (origin at the top-left corner of the
/// letterboxed game screen, y down).
struct PointerEvent {
    PointerSource source = PointerSource::Mouse;
    PointerPhase phase = PointerPhase::Down;
    /// Touch: the finger id. Mouse: the button (1 left, 2 middle, 3 right); 0 for a move with
    /// no button pressed.
    std::int64_t id = 0;
    glm::vec2 position{0.0f};
};

enum class Key { Escape, Restart, Fullscreen, Pause };

/// Receives what the window's event pump translated; the engine's input state implements it.
class WindowEventSink {
public:
    virtual ~WindowEventSink() = default;
    virtual void OnPointer(const PointerEvent& event) = 0;
    virtual void OnKey(Key key) = 0;
    virtual void OnFocus(bool gained) = 0;
    virtual void OnQuit() = 0;
};

}  // namespace Engine
