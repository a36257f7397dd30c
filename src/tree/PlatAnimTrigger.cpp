/*
 * Turns the first touch by the player into a lost attempt. Awake caches the trap's own collider;
 * OnTriggerEnter disables it, blocks movement, switches the game to the lose state and stops the
 * input follower, with haptics, sound, camera shake and particles as feedback.
 */
#include "tree/PlatAnimTrigger.h"
#include "core/GameNames.h"

#include "audio/SoundBank.h"
#include "core/ServiceProvider.h"
#include "game/GameManager.h"
#include "game/LevelLoseState.h"
#include "game/camera/CameraManager.h"
#include "input/InputController.h"
#include "input/InputFollower.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Haptics.h"
#include "platform/ParticleEffect.h"

using Orvane::Maplewick::GameManagement::GameManager;

void PlatAnimTrigger::Awake() {
    _collider = GetGameObject().GetComponent<Engine::Collider>();
}

void PlatAnimTrigger::OnTriggerEnter(Engine::Collider& other) {
    // Objects without the Player tag pass without using up the trap, and isEaten keeps a second
    // contact from losing the attempt again.
    if (isEaten || !other.GetGameObject().CompareTag(Orvane::Maplewick::GameNames::Tags::Player)) return;
    if (_collider) _collider->SetEnabled(false);
    if (GameManager::IsHapticOpen()) Engine::Haptics::Failure();
    Orvane::Maplewick::Audio::SoundBank::Play(Orvane::Maplewick::Audio::SoundCue::PlantSnap);
    GameManager::isMovementFree = false;
    GameManager::SetState(std::make_unique<Orvane::Maplewick::LevelLoseState>(0.5f, 2, "plant trap"));
    if (auto* input = Orvane::Maplewick::Input::InputController::Current(); input && input->inputFollower)
        input->inputFollower->StopFollower();
    isEaten = true;
    CoreFramework::ServiceProvider::GetService<Orvane::Maplewick::CameraManager>().Shake(3, 0.25f);
    if (plantParticle) plantParticle->Play();
}
