#pragma once
// Shows an effect once the root can be steered and hides it when the mini game opens.
#include "platform/Component.h"

namespace Engine {
class GameObject;
}

namespace Orvane::Maplewick {

class CheckState : public Engine::Component {
public:
    Engine::GameObject* VFX = nullptr;

    bool IsParticleOn() const { return _isParticleOn; }

    void Update() override;

private:
    bool _isParticleOn = false;
};

}  // namespace Orvane::Maplewick
