/*
 * Plays the coin sound, pulses if haptics are switched on and hands the touched collider to the
 * level's bonus coins, without asking whether the attempt is settled.
 */
#include "roots/contacts/CoinContact.h"

#include "audio/SoundBank.h"
#include "core/StoredSettings.h"
#include "economy/BonusCoinManager.h"
#include "platform/Haptics.h"
#include "roots/RootHead.h"

namespace Orvane::Maplewick::Digging {

void CoinContact::Meet(RootHead& tip, Engine::Collider& contact) {
    Audio::SoundBank::Play(Audio::SoundCue::WormCoin);
    if (CoreFramework::StoredSettings::IsHapticOpen()) Engine::Haptics::LightImpact();
    tip.Level().bonusCoins->MoveBonusCoinToUI(contact);
}

}  // namespace Orvane::Maplewick::Digging
