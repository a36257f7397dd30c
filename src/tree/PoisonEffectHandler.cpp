/*
 * Stops the poison effect; without one the call does nothing.
 */
#include "tree/PoisonEffectHandler.h"

#include "platform/ParticleEffect.h"

namespace Orvane::Maplewick::Pot {

void PoisonEffectHandler::ClosePoisonVFX() {
    if (poisonVFX) poisonVFX->Stop();
}

}  // namespace Orvane::Maplewick::Pot
