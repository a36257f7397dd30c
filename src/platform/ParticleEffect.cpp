/*
 * Emits bursts of particles at the object's position and moves, ages and removes them each frame.
 * Play and the loop timer in Update both feed Burst, while the particles advance whether or not a
 * play is under way, so those already out finish after Stop.
 */
#include "platform/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/GameTime.h"
#include "platform/Random.h"

namespace Engine {

void ParticleEffect::Play() {
    _playing = true;
    _elapsed = 0;
    ++_playCount;
    Burst();
}

void ParticleEffect::Stop(bool clear) {
    _playing = false;
    _elapsed = 0;
    if (clear) _particles.clear();
}

void ParticleEffect::OnEnable() {
    // An effect already playing is left alone, so enabling it again does not restart it or add a
    // burst.
    if (_settings.playOnEnable && !_playing) Play();
}

void ParticleEffect::Burst() {
    Vec3 origin = GetTransform().Position();
    for (int i = 0; i < _settings.burstCount; ++i) {
        // Directions spread over the x-y plane, the plane the game is played in.
        float angle = Random::Range(0.0f, 6.2831853f);
        float s = _settings.speed * Random::Range(0.5f, 1.0f);
        Particle p;
        p.position = origin;
        p.velocity = {std::cos(angle) * s, std::sin(angle) * s, 0};
        p.lifetime = _settings.particleLifetime;
        p.size = _settings.size;
        // The index wraps round the palette: with 3 colours, particle 4 takes colour 1.
        p.color = _settings.palette.empty() ? _settings.color
                                            : _settings.palette[static_cast<size_t>(i) % _settings.palette.size()];
        _particles.push_back(p);
    }
}

void ParticleEffect::Update() {
    float dt = GameTime::DeltaTime();
    for (Particle& p : _particles) {
        p.age += dt;
        // Velocity changes before position, so gravity already affects this frame's movement.
        p.velocity.y -= _settings.gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!_playing) return;
    _elapsed += dt;
    if (_elapsed < _settings.duration) return;
    if (_settings.loop && _settings.duration > 0) {
        // Keeping the remainder stops the rhythm from drifting: with a duration of 1, an elapsed
        // 1.25 carries on from 0.25.
        _elapsed = std::fmod(_elapsed, _settings.duration);
        Burst();
    } else {
        _playing = false;
        _elapsed = 0;
    }
}

}  // namespace Engine
