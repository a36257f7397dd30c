/*
 * Turns pushed pointer events into state that holds for one frame. BeginFrame must run before a
 * frame's pushes: it retires finished touches, clears the one-frame button flags and then replays
 * releases held back from the frame before. Pushes merge into that state, and a release that meets
 * its own press in the same frame is queued instead of applied. Sample and Restore copy the state
 * out and in, covering only button 0 of the mouse.
 */
#include "platform/InputState.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
bool Finite(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}
bool ValidButton(int b) {
    return b >= 0 && b < 3;
}
}  // namespace

bool InputState::GetMouseButtonDown(int b) {
    return ValidButton(b) && _down[b];
}
bool InputState::GetMouseButton(int b) {
    return ValidButton(b) && _held[b];
}
bool InputState::GetMouseButtonUp(int b) {
    return ValidButton(b) && _up[b];
}

void InputState::BeginFrame() {
    _touches.erase(
        std::remove_if(_touches.begin(), _touches.end(),
                       [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
        _touches.end());
    for (Touch& t : _touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    for (int b = 0; b < kButtons; ++b) _down[b] = _up[b] = false;
    // The queue is emptied before the replay because the push functions can append to it. The
    // replay must follow the resets above: with no touch in Began and no button flagged down, each
    // release now applies instead of being queued again.
    auto deferred = std::move(_deferredUps);
    _deferredUps.clear();
    for (const Pending& p : deferred) {
        if (p.isTouch)
            PushTouch(p.id, TouchPhase::Ended, p.position);
        else
            PushMouseButton(p.id, false, p.position);
    }
}

void InputState::PushTouch(int fingerId, TouchPhase phase, Vec2 position) {
    if (!Finite(position)) return;
    auto it = std::find_if(_touches.begin(), _touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    switch (phase) {
        case TouchPhase::Began:
            // A repeated Began for a listed finger only moves it, keeping one entry per finger.
            if (it != _touches.end()) {
                it->position = position;
                return;
            }
            _touches.push_back({fingerId, position, {0, 0}, TouchPhase::Began});
            return;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (it == _touches.end()) return;
            // Moves within a frame add up: x going 10, 14, 20 gives a delta of 10. A touch in
            // Began keeps that phase, so the press stays visible.
            it->deltaPosition += position - it->position;
            it->position = position;
            if (it->phase == TouchPhase::Stationary) it->phase = TouchPhase::Moved;
            return;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (it == _touches.end()) return;
            if (it->phase == TouchPhase::Began) {
                _deferredUps.push_back({true, fingerId, position});
                return;
            }
            it->deltaPosition += position - it->position;
            it->position = position;
            it->phase = phase;
            return;
    }
}

void InputState::PushMouseButton(int button, bool down, Vec2 position) {
    if (!ValidButton(button) || !Finite(position)) return;
    _mouse = position;
    if (down) {
        if (_held[button]) return;
        _down[button] = true;
        _held[button] = true;
    } else {
        // While a release is queued the button still counts as held, so press, release, press,
        // release in one frame queues two releases; the replay applies the first and this check
        // drops the second.
        if (!_held[button]) return;
        if (_down[button]) {
            _deferredUps.push_back({false, button, position});
            return;
        }
        _held[button] = false;
        _up[button] = true;
    }
}

void InputState::PushMouseMove(Vec2 position) {
    if (Finite(position)) _mouse = position;
}

InputSample InputState::Sample() {
    return {_mouse, _down[0], _held[0], _up[0], _touches};
}

void InputState::Restore(const InputSample& sample) {
    _mouse = sample.mouse;
    _down[0] = sample.down;
    _held[0] = sample.held;
    _up[0] = sample.up;
    _touches = sample.touches;
    // A release left in the queue would otherwise fire in the next BeginFrame, on top of the
    // restored state.
    _deferredUps.clear();
}

namespace {
float RoundToGrid(float v) {
    // Far outside any screen the grid ends; a finite position stays finite.
    constexpr float kLimit = 1048576.0f;
    const float clamped = std::clamp(v, -kLimit, kLimit);
    // For example, 10.04 * 16 = 160.64 rounds to 161, giving 10.0625.
    return std::round(clamped * InputState::kPositionSteps) / InputState::kPositionSteps;
}
Vec2 RoundToGrid(Vec2 p) {
    return {RoundToGrid(p.x), RoundToGrid(p.y)};
}
}  // namespace

void InputState::RoundPositions() {
    _mouse = RoundToGrid(_mouse);
    for (Touch& t : _touches) {
        t.position = RoundToGrid(t.position);
        t.deltaPosition = RoundToGrid(t.deltaPosition);
    }
    // Queued releases are rounded too, since the next BeginFrame replays their positions.
    for (Pending& p : _deferredUps) p.position = RoundToGrid(p.position);
}

void InputState::Reset() {
    _touches.clear();
    _deferredUps.clear();
    _mouse = {0, 0};
    for (int b = 0; b < kButtons; ++b) _down[b] = _held[b] = _up[b] = false;
}

}  // namespace Engine
