#pragma once
// Game clock: scaled game time, frame delta, fixed physics step and frame count.

namespace Engine {

class GameTime {
public:
    /// Seconds of game time since the engine started (scaled by TimeScale).
    static double Time() { return _time; }
    static float DeltaTime() { return _inFixed ? FixedDeltaTime() : _delta; }
    static float UnscaledDeltaTime() { return _unscaledDelta; }
    static double UnscaledTime() { return _unscaledTime; }
    static constexpr float FixedDeltaTime() { return 0.02f; }
    static float TimeScale() { return _timeScale; }
    static void SetTimeScale(float s) { _timeScale = s < 0 ? 0 : s; }
    static long long FrameCount() { return _frame; }
    static int TargetFrameRate() { return _targetFps; }
    static void SetTargetFrameRate(int fps) { _targetFps = fps; }

private:
    friend class Runtime;
    static inline double _time = 0;
    static inline double _unscaledTime = 0;
    static inline float _delta = 0;
    static inline float _unscaledDelta = 0;
    static inline float _timeScale = 1;
    static inline long long _frame = 0;
    static inline bool _inFixed = false;
    static inline int _targetFps = 60;
};

}  // namespace Engine
