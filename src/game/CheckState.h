#pragma once
// Shows an effect once the root can be steered and hides it when the mini game opens.
#include "core/LevelContext.h"
#include "platform/Component.h"

namespace Engine {
class GameObject;
}

namespace Orvane::Maplewick {

class CheckState : public Engine::Component {
public:
    /// Shows `markerEffect` while the pot's marker is green.
    explicit CheckState(CoreFramework::LevelContext& level, Engine::GameObject* markerEffect = nullptr)
        : _level(level), VFX(markerEffect) {}

    Engine::GameObject* MarkerEffect() const { return VFX; }
    bool IsParticleOn() const { return _isParticleOn; }

    void Update() override;

private:
    CoreFramework::LevelContext& _level;
    Engine::GameObject* VFX = nullptr;
    bool _isParticleOn = false;
};

}  // namespace Orvane::Maplewick
