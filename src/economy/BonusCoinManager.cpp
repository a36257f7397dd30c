/*
 * Flies a touched bonus coin to the world point under the counter's icon and pays one coin on
 * landing. The level flags are set at creation, but the wallet pointer is taken at start; a coin
 * that lands while it is still null vanishes without paying.
 */
#include "economy/BonusCoinManager.h"

#include "economy/CoinManager.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/EngineError.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/ParticleEffect.h"
#include "platform/RectTransform.h"
#include "platform/Tweens.h"

namespace Orvane::Maplewick {

void BonusCoinManager::Awake() {
    _level.flags.isBonusLevel = true;
    _level.flags.willCollapse = false;
}

void BonusCoinManager::Start() {
    _coinManager = &*_level.coins;
}

void BonusCoinManager::MoveBonusCoinToUI(Engine::Collider& col) {
    Engine::GameObject& coin = col.GetGameObject();
    if (auto* sparkle = coin.GetComponentInChildren<Engine::ParticleEffect>(true)) sparkle->Play();
    _sequence = Engine::Tweens::NewSequence();
    // The landing callback uses this component, so the flight is linked to its life.
    _sequence.SetLink(LifeToken());
    Engine::Camera* cam = Engine::Camera::Main();
    if (!cam) throw Engine::NullReferenceError("No main camera to fly the bonus coin with");
    if (!_coinImage) throw Engine::NullReferenceError("The bonus coins have no coin icon to fly to");
    // The world point under the icon, at the coin's own distance from the camera.
    const Engine::Vec2 icon = Engine::RectTransform::ScreenRectOf(_coinImage->GetGameObject()).Center();
    const Engine::Vec3 viewport = Engine::Camera::ScreenToViewportPoint({icon.x, icon.y, 0});
    const float d = glm::distance(cam->GetTransform().Position(), coin.GetTransform().Position());
    const Engine::Vec3 target = cam->ViewportToWorldPoint({viewport.x, viewport.y, d});

    _sequence.Append(Engine::Tweens::Move(coin.GetTransform(), target, 0.75f));
    _sequence.SetEase(Engine::Ease::InCubic);
    // On the sequence's own timeline the shrink runs from 0.5 to 0.6, so the coin is paid and
    // hidden before the 0.75 move ends.
    _sequence.Insert(
        0.5f, Engine::Tweens::Scale(coin.GetTransform(), 0.0f, 0.1f).OnComplete([this, &coin, life = coin.LifeToken()] {
            // The coin is captured by reference, so its token is checked before any use; a coin
            // destroyed in flight pays nothing.
            if (life.expired()) return;
            if (_coinManager) {
                // Adds in memory only and leaves the counter stale, so UpdateUI has to follow.
                _coinManager->AddCoins(1, false);
                _coinManager->UpdateUI(0.1f);
            }
            coin.SetActive(false);
        }));
}

}  // namespace Orvane::Maplewick
