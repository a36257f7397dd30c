#pragma once
// The bubbling of a poison pool, stopped when the root drinks the pool.
#include "platform/Component.h"

namespace Engine {
class ParticleEffect;
}

namespace Orvane::Maplewick::Pot {

class PoisonEffectHandler : public Engine::Component {
public:
    Engine::ParticleEffect* poisonVFX = nullptr;

    void ClosePoisonVFX();
};

}  // namespace Orvane::Maplewick::Pot
