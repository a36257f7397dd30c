#pragma once
// An input source that plays a script of pointer events at given game times: tests and the
// headless player drive the game through it, on the same path as the window's events.
#include <deque>
#include <vector>

#include "platform/InputSource.h"
#include "platform/Types.h"

namespace Engine {

class ScriptedInput : public InputSource {
public:
    enum class Device { Mouse, Touch };
    explicit ScriptedInput(Device device = Device::Mouse) : _device(device) {}

    /// Events at game time `t` (seconds). Events at or before the current time go out in the
    /// next frame. Positions are screen pixels.
    void Press(double t, Vec2 pos);
    void Move(double t, Vec2 pos);
    void Release(double t, Vec2 pos);
    /// Press and release at the same place: a tap.
    void Tap(double t, Vec2 pos) {
        Press(t, pos);
        Release(t, pos);
    }
    /// Press at the first point, move through the others at `speed` pixels per second (one move
    /// event every `step` seconds), release at the last. Returns the release time.
    double Drag(double t, const std::vector<Vec2>& path, float speed, double step = 1.0 / 60.0);

    bool Finished() const { return _events.empty(); }
    double LastEventTime() const { return _events.empty() ? 0 : _events.back().time; }
    void Clear() { _events.clear(); }

    void Pump(double gameTime) override;

private:
    enum class Kind { Press, Move, Release };
    struct Ev {
        double time;
        Kind kind;
        Vec2 pos;
    };
    void Add(Ev e);
    Device _device;
    std::deque<Ev> _events;
};

}  // namespace Engine
