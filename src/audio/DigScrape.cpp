#include "audio/DigScrape.h"

#include <algorithm>
#include <cmath>

namespace Orvane::Maplewick::Audio {

namespace {
constexpr float kMemorySeconds = 0.2f;  // how long one move keeps the scrape going
constexpr float kSmoothSeconds = 0.08f;
constexpr float kSilent = 0.02f;
}  // namespace

bool DigScrape::Moved() {
    const bool starting = _activity < kSilent * kFullRate * kMemorySeconds;
    _activity += 1.0f;
    return starting;
}

void DigScrape::Update(float dt) {
    if (!(dt > 0.0f)) return;
    _activity *= std::exp(-dt / kMemorySeconds);
    // Activity settles at rate x memory while moves keep coming at a steady rate.
    const float target = kMaxVolume * std::min(1.0f, _activity / (kFullRate * kMemorySeconds));
    _volume += (target - _volume) * (1.0f - std::exp(-dt / kSmoothSeconds));
    if (_volume < 1e-3f && target < 1e-3f) _volume = 0.0f;
    Engine::Audio::SetLoopVolume(_sound, _volume);
}

void DigScrape::SceneUnloading(Engine::Scene&) {
    _activity = 0.0f;
    _volume = 0.0f;
    Engine::Audio::SetLoopVolume(_sound, 0.0f);
}

DigScrape::~DigScrape() {
    Engine::Audio::SetLoopVolume(_sound, 0.0f);
}

}  // namespace Orvane::Maplewick::Audio
