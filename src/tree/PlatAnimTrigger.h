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
    /// A trap that plays `snap` when it closes on the root.
    explicit PlatAnimTrigger(CoreFramework::LevelContext& level, Engine::ParticleEffect* snap = nullptr)
        : _level(level), plantParticle(snap) {}
    Engine::ParticleEffect* PlantParticle() const { return plantParticle; }

    bool isEaten = false;

    void Awake() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    CoreFramework::LevelContext& _level;
    Engine::ParticleEffect* plantParticle = nullptr;
    Engine::Collider* _collider = nullptr;
    bool _canEat = true;
};
