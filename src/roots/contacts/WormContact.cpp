/*
 * Collects a touched worm: sound and burst at once, a shrink over one second, and a coin started
 * from the touched collider.
 */
#include "roots/contacts/WormContact.h"

#include "audio/SoundBank.h"
#include "economy/CoinManager.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/ParticleEffect.h"
#include "platform/Tweens.h"
#include "roots/RootHead.h"

namespace Orvane::Maplewick::Digging {

void WormContact::Meet(RootHead& tip, Engine::Collider& contact) {
    Engine::GameObject& worm = contact.GetGameObject();
    Audio::SoundBank::Play(Audio::SoundCue::WormCoin);
    if (auto* burst = worm.GetComponentInChildren<Engine::ParticleEffect>(true)) burst->Play();
    // Every collider on the worm's object goes off, not just the touched one, because it stays
    // active while shrinking and could otherwise pay again.
    for (Engine::Collider* c : worm.GetComponents<Engine::Collider>()) c->SetEnabled(false);
    Engine::Tweens::Scale(worm.GetTransform(), 0.0f, 1).SetEase(Engine::Ease::OutCubic);
    tip.Level().coins->MoveCoinToUI(contact);
}

}  // namespace Orvane::Maplewick::Digging
