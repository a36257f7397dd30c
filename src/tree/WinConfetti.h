#pragma once
// The level's win confetti, offered to the content as a service.
#include "platform/Component.h"

namespace Engine {
class ParticleEffect;
}

namespace CoreFramework {

class WinConfetti : public Engine::Component {
public:
    void Play();
    void Start() override;

private:
    Engine::ParticleEffect* _particleSystem = nullptr;
};

}  // namespace CoreFramework
