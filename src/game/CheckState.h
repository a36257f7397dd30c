#pragma once
// Shows an effect once the root can be steered and hides it when the mini game opens.
#include "platform/Component.h"

namespace Engine {
class GameObject;
}

namespace Orvane::Maplewick {

class CheckState : public Engine::Component {
public:
    /// Shows `markerEffect` while the pot's marker is green.
    explicit CheckState(Engine::GameObject* markerEffect = nullptr) : VFX(markerEffect) {}

    Engine::GameObject* MarkerEffect() const { return VFX; }
    bool IsParticleOn() const { return _isParticleOn; }

    void Update() override;

private:
    Engine::GameObject* VFX = nullptr;
    bool _isParticleOn = false;
};

}  // namespace Orvane::Maplewick
