#pragma once
// On the tree model: hands the model's grow particle to the tree manager when it is created, so
// whichever tree model the level shows supplies the tree's grow effect.
#include "core/LevelContext.h"
#include "platform/Component.h"

namespace Engine {
class ParticleEffect;
}

class SubscribeParticle : public Engine::Component {
public:
    explicit SubscribeParticle(CoreFramework::LevelContext& level) : _level(level) {}

    Engine::ParticleEffect* flowerParticle = nullptr;

    void Awake() override;

private:
    CoreFramework::LevelContext& _level;
};
