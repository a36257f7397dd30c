#pragma once
// A plant trap in the soil: the first time the root tip reaches it, the attempt is lost.
#include "core/LevelContext.h"
#include "platform/Component.h"

namespace Engine {
class Collider;
class ParticleEffect;
}  // namespace Engine

class PlatAnimTrigger : public Engine::Component {
public:
    explicit PlatAnimTrigger(CoreFramework::LevelContext& level) : _level(level) {}

    bool isEaten = false;
    Engine::ParticleEffect* plantParticle = nullptr;

    void Awake() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    CoreFramework::LevelContext& _level;
    Engine::Collider* _collider = nullptr;
    bool _canEat = true;
};
