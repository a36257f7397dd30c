#pragma once
// This frame's pointer state: the touch list with phases, the mouse buttons (pressed this frame,
// held, released this frame) and the pointer position, in screen pixels (origin bottom-left).
// Backends push events; the runtime opens a new frame before sampling them. A press and its
// release arriving in the same frame are split over two frames so that no tap is lost.
#include <vector>

#include "platform/Types.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0, 0};
    Vec2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
    bool operator==(const Touch&) const = default;
};

/// Everything the game can read of one frame's pointers (the left mouse button and the touch
/// list): what a recording keeps and a playback puts back.
struct InputSample {
    Vec2 mouse{0, 0};
    bool down = false;  ///< left button pressed this frame
    bool held = false;
    bool up = false;  ///< left button released this frame
    std::vector<Touch> touches;
    bool operator==(const InputSample&) const = default;
};

class InputState {
public:
    static int TouchCount() { return static_cast<int>(_touches.size()); }
    static const Touch& GetTouch(int index) { return _touches.at(static_cast<size_t>(index)); }
    static const std::vector<Touch>& Touches() { return _touches; }

    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 MousePosition() { return _mouse; }

    // Backend side. Positions that are not finite are ignored.
    static void PushTouch(int fingerId, TouchPhase phase, Vec2 position);
    static void PushMouseButton(int button, bool down, Vec2 position);
    static void PushMouseMove(Vec2 position);

    // Runtime side.
    static void BeginFrame();
    static void EndSampling() {}
    static void Reset();
    /// This frame's sample, read after the input source has pushed its events.
    static InputSample Sample();
    /// Replaces this frame's pointers with a recorded sample (nothing waits for a later frame).
    static void Restore(const InputSample& sample);
    /// Rounds every position to a 1/16 pixel grid, so that what the game reads is exactly what
    /// a compact recording can keep. Deltas follow their rounded positions.
    static void RoundPositions();
    static constexpr float kPositionSteps = 16.0f;  ///< grid steps per pixel

private:
    static constexpr int kButtons = 3;
    struct Pending {
        bool isTouch;
        int id;
        Vec2 position;
    };
    static inline std::vector<Touch> _touches;
    static inline std::vector<Pending> _deferredUps;
    static inline Vec2 _mouse{0, 0};
    static inline bool _down[kButtons] = {};
    static inline bool _held[kButtons] = {};
    static inline bool _up[kButtons] = {};
};

}  // namespace Engine
