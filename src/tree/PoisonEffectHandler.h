#pragma once
// The bubbling of a poison pool, stopped when the root drinks the pool.
#include "platform/Component.h"

namespace Engine {
class ParticleEffect;
}

namespace Orvane::Maplewick::Pot {

class PoisonEffectHandler : public Engine::Component {
public:
    /// Stops `bubbles` (the pool's poison effect) when the pool is drunk.
    explicit PoisonEffectHandler(Engine::ParticleEffect* bubbles = nullptr) : poisonVFX(bubbles) {}

    void ClosePoisonVFX();

private:
    Engine::ParticleEffect* poisonVFX = nullptr;
};

}  // namespace Orvane::Maplewick::Pot
