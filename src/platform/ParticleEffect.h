#pragma once
// A particle effect: a burst of short-lived particles around its object, played and stopped by
// game code and drawn by the renderer. Each play emits `burstCount` particles at once; a looping
// effect bursts again every `duration` seconds until stopped. Particles live in the effect's
// world space and move on their own velocity under `gravity`.
#include <vector>

#include "platform/Component.h"
#include "platform/Types.h"

namespace Engine {

struct Particle {
    Vec3 position{0, 0, 0};
    Vec3 velocity{0, 0, 0};
    float age = 0;
    float lifetime = 1;
    float size = 0.1f;
    Color color{};
};

class ParticleEffect : public Component {
public:
    /// How the effect looks and plays.
    struct Settings {
        int burstCount = 12;
        /// Length of one play in seconds; a looping effect bursts once per duration.
        float duration = 1.0f;
        bool loop = false;
        /// Plays as soon as the component is enabled (content effects such as bubbling pools).
        bool playOnEnable = false;
        float particleLifetime = 0.8f;
        /// Initial speed of each particle, world units per second, in a random direction.
        float speed = 2.0f;
        float size = 0.1f;
        /// Downward acceleration in world units per second squared.
        float gravity = 0;
        Color color{};
        /// When not empty, particles take these colours in turn instead of `color` (confetti).
        std::vector<Color> palette;
    };
    ParticleEffect() = default;
    /// Settings given here are in place before the effect is first enabled, so playOnEnable
    /// holds from the start.
    explicit ParticleEffect(Settings settings) : _settings(std::move(settings)) {}
    /// Replaces the settings; the next burst uses them (a play under way keeps its timing).
    void Configure(Settings settings) { _settings = std::move(settings); }
    const Settings& GetSettings() const { return _settings; }

    /// Starts (or restarts) the effect with a fresh burst.
    void Play();
    /// Stops emitting; particles already out live to the end of their lifetime unless `clear`.
    void Stop(bool clear = false);
    /// True from Play until the play's duration ends (never, for a looping effect) or Stop.
    bool IsPlaying() const { return _playing; }
    /// Number of Play calls so far.
    int PlayCount() const { return _playCount; }
    /// Particles alive now, for the renderer.
    const std::vector<Particle>& Particles() const { return _particles; }

    void OnEnable() override;
    void Update() override;

private:
    void Burst();
    Settings _settings;
    bool _playing = false;
    float _elapsed = 0;
    int _playCount = 0;
    std::vector<Particle> _particles;
};

}  // namespace Engine
