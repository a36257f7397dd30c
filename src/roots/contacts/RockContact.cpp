/*
 * Makes the root lose on a touch, with a delay taken from its crush effect.
 */
#include "roots/contacts/RockContact.h"

#include "roots/RootCreator.h"
#include "roots/RootEffectHandler.h"
#include "roots/RootHead.h"
#include "roots/RootWaterHandler.h"

namespace Orvane::Maplewick::Digging {

void RockContact::Meet(RootHead& tip, Engine::Collider& /*contact*/) {
    // Comes before MakeCrushEffect, so a settled attempt starts no new wave.
    if (tip.OutcomeDecided()) return;
    const float x = tip.GetRootCreator()->GetWaterHandler()->rootEffectHandler->MakeCrushEffect() / 3;
    tip.MakeLose(x, 2, "obstacle");
}

}  // namespace Orvane::Maplewick::Digging
