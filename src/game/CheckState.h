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
    explicit CheckState(CoreFramework::LevelContext& level) : _level(level) {}

    Engine::GameObject* VFX = nullptr;

    bool IsParticleOn() const { return _isParticleOn; }

    void Update() override;

private:
    CoreFramework::LevelContext& _level;
    bool _isParticleOn = false;
};

}  // namespace Orvane::Maplewick
