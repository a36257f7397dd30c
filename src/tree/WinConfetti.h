#pragma once
// The level's win confetti, offered to the content as a service.
#include "core/Service.h"

namespace Engine {
class ParticleEffect;
}

namespace CoreFramework {

class WinConfetti : public Service {
public:
    void Play();
    void Start() override;

private:
    Engine::ParticleEffect* _particleSystem = nullptr;
};

}  // namespace CoreFramework
