#pragma once
// The real sound device for a test, on SDL's dummy driver (it mixes at real-time pace without a
// speaker, so it opens on any machine), and a recorder of what the mix sends out after the
// limiter.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Audio.h"

namespace Testing {

inline bool OpenDummyAudio() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return Engine::Audio::Open();
}

class MixRecorder {
public:
    MixRecorder() {
        Engine::Audio::SetMixTap([this](const float* samples, int frames) {
            std::lock_guard<std::mutex> lock(_mutex);
            _samples.insert(_samples.end(), samples, samples + 2 * frames);
        });
    }
    ~MixRecorder() { Engine::Audio::SetMixTap({}); }

    /// Forgets what was heard so far.
    void Clear() {
        std::lock_guard<std::mutex> lock(_mutex);
        _samples.clear();
    }
    /// Waits `ms` of real time and returns what was mixed meanwhile.
    std::vector<float> Listen(int ms) {
        Clear();
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        std::lock_guard<std::mutex> lock(_mutex);
        return _samples;
    }

    static float Peak(const std::vector<float>& s) {
        float p = 0.0f;
        for (float x : s) p = std::max(p, std::fabs(x));
        return p;
    }

private:
    std::mutex _mutex;
    std::vector<float> _samples;
};

/// A steady tone of `amplitude` lasting `seconds`, faded in and out over 5 ms.
inline std::vector<float> SteadyTone(float amplitude, float seconds, float hz = 440.0f) {
    const int n = static_cast<int>(seconds * Engine::Audio::kSampleRate);
    const int fade = Engine::Audio::kSampleRate / 200;
    std::vector<float> out(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float g = std::min({1.0f, static_cast<float>(i) / fade, static_cast<float>(n - 1 - i) / fade});
        out[static_cast<size_t>(i)] =
            amplitude * g * std::sin(6.2831853f * hz * static_cast<float>(i) / Engine::Audio::kSampleRate);
    }
    return out;
}

}  // namespace Testing
