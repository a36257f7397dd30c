/*
 * Keeps a time-sorted queue of pointer events and replays it into InputState as the game clock
 * advances. Press, Move, Release and Drag all queue through Add, and Pump takes events off the
 * front once their time is reached. The device chosen at construction decides whether an event
 * goes out as mouse button 0 or as touch 0.
 */
#include "platform/ScriptedInput.h"

#include <algorithm>
#include <cmath>

#include "platform/InputState.h"

namespace Engine {

// Going after events of equal time matters to Tap, whose press and release share one time and must
// stay in that order.
void ScriptedInput::Add(Ev e) {
    // Keep time order; equal times keep insertion order.
    auto it =
        std::upper_bound(_events.begin(), _events.end(), e.time, [](double t, const Ev& x) { return t < x.time; });
    _events.insert(it, e);
}

void ScriptedInput::Press(double t, Vec2 pos) {
    Add({t, Kind::Press, pos});
}
void ScriptedInput::Move(double t, Vec2 pos) {
    Add({t, Kind::Move, pos});
}
void ScriptedInput::Release(double t, Vec2 pos) {
    Add({t, Kind::Release, pos});
}

// Each segment is split into at least one move. With step 0.25, a 100-pixel segment at 100 pixels
// per second lasts 1 second and gives four moves, 25 pixels apart. An empty path queues nothing
// and returns `t`.
double ScriptedInput::Drag(double t, const std::vector<Vec2>& path, float speed, double step) {
    if (path.empty()) return t;
    Press(t, path.front());
    double time = t;
    if (speed <= 0) speed = 1;
    for (size_t i = 1; i < path.size(); ++i) {
        Vec2 a = path[i - 1], b = path[i];
        double len = glm::length(b - a);
        double dur = len / speed;
        int n = std::max(1, static_cast<int>(std::ceil(dur / step)));
        for (int k = 1; k <= n; ++k) {
            float f = static_cast<float>(k) / static_cast<float>(n);
            Move(time + dur * f, a + (b - a) * f);
        }
        time += dur;
    }
    // The release comes one step after the last move, so the two have different times.
    time += step;
    Release(time, path.back());
    return time;
}

void ScriptedInput::Pump(double gameTime) {
    // The small tolerance lets an event through when rounding puts its time just above the clock.
    while (!_events.empty() && _events.front().time <= gameTime + 1e-9) {
        Ev e = _events.front();
        _events.pop_front();
        if (_device == Device::Mouse) {
            if (e.kind == Kind::Press)
                InputState::PushMouseButton(0, true, e.pos);
            else if (e.kind == Kind::Release)
                InputState::PushMouseButton(0, false, e.pos);
            else
                InputState::PushMouseMove(e.pos);
        } else {
            TouchPhase ph = e.kind == Kind::Press     ? TouchPhase::Began
                            : e.kind == Kind::Release ? TouchPhase::Ended
                                                      : TouchPhase::Moved;
            InputState::PushTouch(0, ph, e.pos);
            // A press and its release in one frame: the release waits a frame (InputState).
            if (e.kind == Kind::Release) continue;
        }
    }
}

}  // namespace Engine
