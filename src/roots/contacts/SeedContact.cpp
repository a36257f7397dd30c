/*
 * Gives a touched seed to the first free slot, trying the three in order.
 */
#include "roots/contacts/SeedContact.h"

#include "economy/SeedManager.h"
#include "platform/Collider.h"
#include "roots/RootHead.h"

namespace Orvane::Maplewick::Digging {

void SeedContact::Meet(RootHead& tip, Engine::Collider& contact) {
    // Off first, so the same seed cannot fill a second slot.
    contact.SetEnabled(false);
    SeedManager& seeds = *tip.Level().seeds;
    // Both the level's flag and the stored state must be clear: with the first slot stored, the
    // seed goes to the second. With all three taken, nothing moves.
    if (!seeds.isFirstUnlocked && !seeds.IsFirstSeedUnlocked()) {
        seeds.isFirstUnlocked = true;
        seeds.MoveSeedToUI(seeds._firstSeed);
    } else if (!seeds.isSecondUnlocked && !seeds.IsSecondSeedUnlocked()) {
        seeds.isSecondUnlocked = true;
        seeds.MoveSeedToUI(seeds._secondSeed);
    } else if (!seeds.isThirdUnlocked && !seeds.IsThirdSeedUnlocked()) {
        seeds.isThirdUnlocked = true;
        seeds.MoveSeedToUI(seeds._thirdSeed);
    }
}

}  // namespace Orvane::Maplewick::Digging
