/*
 * Loses the level when the player's collider enters the trap: it gives haptic and sound feedback,
 * blocks movement, reports the loss, stops the follower and shakes the camera.
 */
#include "tree/PlatAnimTrigger.h"
#include "core/GameNames.h"

#include "audio/SoundBank.h"
#include "core/StoredSettings.h"
#include "core/LevelFlow.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Haptics.h"
#include "platform/ParticleEffect.h"

void PlatAnimTrigger::Awake() {
    _collider = GetGameObject().GetComponent<Engine::Collider>();
}

void PlatAnimTrigger::OnTriggerEnter(Engine::Collider& other) {
    // The flag keeps the trap to one loss even when Awake found no collider to switch off.
    if (isEaten || !other.GetGameObject().CompareTag(Orvane::Maplewick::GameNames::Tags::Player)) return;
    if (_collider) _collider->SetEnabled(false);
    if (CoreFramework::StoredSettings::IsHapticOpen()) Engine::Haptics::Failure();
    Orvane::Maplewick::Audio::SoundBank::Play(Orvane::Maplewick::Audio::SoundCue::PlantSnap);
    _level.flags.isMovementFree = false;
    _level.Flow().Lose(0.5f, 2, "plant trap");
    _level.Flow().StopFollower();
    isEaten = true;
    _level.Flow().ShakeCamera(3, 0.25f);
    if (plantParticle) plantParticle->Play();
}
