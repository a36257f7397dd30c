/*
 * Queues pointer events as the window delivers them and replays them into InputState in arrival
 * order when Pump runs; keys, focus changes and quit skip the queue and go straight to their
 * callbacks, if set. Pump flips y with the height last accepted by SetScreenSize and maps window
 * button and finger ids to the engine's small numbers. A finger keeps its entry in fingers_ from
 * its Down to its Up, across as many Pump calls as that takes.
 */
#include "platform/WindowInput.h"

#include <set>

#include "platform/InputState.h"
#include "platform/Screen.h"

namespace Engine {

namespace {
// SDL numbers mouse buttons 1 left, 2 middle, 3 right; the engine 0 left, 1 right, 2 middle.
int EngineButton(std::int64_t sdlButton) {
    switch (sdlButton) {
        case 1:
            return 0;
        case 3:
            return 1;
        case 2:
            return 2;
        // Other buttons have no engine number; Pump drops their events on the negative result.
        default:
            return -1;
    }
}
}  // namespace

void WindowInput::SetScreenSize(int width, int height) {
    if (width > 0 && height > 0) {
        height_ = height;
        Screen::SetSize(width, height);
    }
}

void WindowInput::OnPointer(const PointerEvent& event) {
    pending_.push_back(event);
}

void WindowInput::OnKey(Key key) {
    if (onKey) {
        onKey(key);
    }
}

void WindowInput::OnFocus(bool gained) {
    if (onFocus) {
        onFocus(gained);
    }
}

void WindowInput::OnQuit() {
    if (onQuit) {
        onQuit();
    }
}

int WindowInput::FingerIndex(std::int64_t sdlFinger, bool allocate) {
    auto it = fingers_.find(sdlFinger);
    if (it != fingers_.end()) {
        return it->second;
    }
    // Only a Down allocates, so a Move or Up from a finger without an entry yields -1 and Pump
    // skips it.
    if (!allocate) {
        return -1;
    }
    std::set<int> used;
    for (const auto& [id, index] : fingers_) {
        used.insert(index);
    }
    int index = 0;
    // With indices 0 and 2 in use, this stops at 1.
    while (used.count(index) != 0) {
        ++index;
    }
    fingers_.emplace(sdlFinger, index);
    return index;
}

void WindowInput::Pump(double /*gameTime*/) {
    for (const PointerEvent& e : pending_) {
        // With a height of 960, a window y of 100 becomes 860.
        const Vec2 screen{e.position.x, static_cast<float>(height_) - e.position.y};
        if (e.source == PointerSource::Mouse) {
            if (e.phase == PointerPhase::Move) {
                InputState::PushMouseMove(screen);
            } else if (const int button = EngineButton(e.id); button >= 0) {
                InputState::PushMouseButton(button, e.phase == PointerPhase::Down, screen);
            }
            continue;
        }
        const int finger = FingerIndex(e.id, e.phase == PointerPhase::Down);
        if (finger < 0) {
            continue;
        }
        switch (e.phase) {
            case PointerPhase::Down:
                InputState::PushTouch(finger, TouchPhase::Began, screen);
                break;
            case PointerPhase::Move:
                InputState::PushTouch(finger, TouchPhase::Moved, screen);
                break;
            case PointerPhase::Up:
                InputState::PushTouch(finger, TouchPhase::Ended, screen);
                // Frees the index, so the next new finger can take it.
                fingers_.erase(e.id);
                break;
        }
    }
    pending_.clear();
}

}  // namespace Engine
