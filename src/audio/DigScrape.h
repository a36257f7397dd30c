#pragma once
// Drives the looping digging scrape: every move of the root adds activity, activity dies away
// within a fraction of a second, and the loop's volume follows it smoothly, so the scrape
// sounds while the root moves, grows with its speed and fades when it stops. An engine system,
// so it keeps fading on frames without digging and falls silent when a scene unloads.
#include "platform/Audio.h"
#include "platform/System.h"

namespace Orvane::Maplewick::Audio {

class DigScrape : public Engine::System {
public:
    /// Moves per second at which the scrape is at full volume.
    static constexpr float kFullRate = 8.0f;
    static constexpr float kMaxVolume = 0.8f;

    void SetSound(Engine::SoundId sound) { _sound = sound; }
    /// One move of the root. True when it starts the scrape after a silence.
    bool Moved();
    float Volume() const { return _volume; }

    void Update(float dt) override;
    void SceneUnloading(Engine::Scene& scene) override;
    ~DigScrape() override;

private:
    Engine::SoundId _sound = Engine::kNoSound;
    float _activity = 0.0f;
    float _volume = 0.0f;
};

}  // namespace Orvane::Maplewick::Audio
