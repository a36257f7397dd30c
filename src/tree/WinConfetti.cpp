/*
 * Play does nothing until Start has found a particle effect on this object.
 */
#include "tree/WinConfetti.h"

#include "platform/GameObject.h"
#include "platform/ParticleEffect.h"

namespace CoreFramework {

void WinConfetti::Start() {
    _particleSystem = GetGameObject().GetComponent<Engine::ParticleEffect>();
}

void WinConfetti::Play() {
    if (_particleSystem) _particleSystem->Play();
}

}  // namespace CoreFramework
