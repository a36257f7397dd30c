#pragma once
// A source of pointer events sampled at the start of every frame (the window, or a script).

namespace Engine {

class InputSource {
public:
    virtual ~InputSource() = default;
    /// Push this frame's events into InputState. `gameTime` is the time at the frame's start.
    virtual void Pump(double gameTime) = 0;
};

}  // namespace Engine
