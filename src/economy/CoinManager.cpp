/*
 * Holds the coin total in memory and moves it to and from the preference store under a single key.
 * Awake loads the total and remembers it as the level's starting point; additions, spending and
 * landed coin flights then change the total through Saturated. A landed flight changes memory and
 * the counter but stores nothing, so its coins last only if a later call writes the total.
 */
#include "economy/CoinManager.h"

#include <algorithm>

#include "audio/SoundBank.h"
#include "economy/CoinUI.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/EngineError.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Tweens.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Runtime.h"

namespace CoreFramework {

void CoinManager::Awake() {
    coinUI = Engine::Runtime::FindObjectOfType<CoinUI>(true);
    _totalCoins = ReadCoins();
    _startCoins = _totalCoins;
}

// The sum is made in long long, so it cannot overflow int before the clamp: 999998 plus 5 gives
// 999999, and 3 minus 10 gives 0.
int CoinManager::Saturated(int total, long long amount) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(total) + amount, 0, kMaxCoins));
}

void CoinManager::FoldCache() {
    _totalCoins = Saturated(_totalCoins, coinsInCache);
    coinsInCache = 0;
}

void CoinManager::AddCoins(int amount, bool save) {
    _totalCoins = Saturated(_totalCoins, static_cast<long long>(coinsInCache) + amount);
    coinsInCache = 0;
    if (save) WriteCoins(_totalCoins);
}

void CoinManager::ReduceCoin(int amount) {
    // The balance must stay above zero: with 100 coins, spending 100 is refused and spending 99
    // leaves 1. HasCoins applies the same strict comparison.
    if (amount >= _totalCoins) {
        Engine::Log::Warning("Doesnt have enough money! Returning.");
        return;
    }
    _totalCoins = Saturated(_totalCoins, -static_cast<long long>(amount));
    // Example: start 100, total 130, spend 50 gives start 50 and total 80, so LevelCoins still
    // reports 30.
    _startCoins = Saturated(_startCoins, -static_cast<long long>(amount));  // a purchase is not what the level added
    WriteCoins(_totalCoins);
}

void CoinManager::TempSaveCoins() {
    FoldCache();
}

void CoinManager::SaveCoins() {
    FoldCache();
    WriteCoins(_totalCoins);
}

void CoinManager::WriteCoins(int coins) {
    Engine::PreferenceStore::SetInt("coins", coins);
}

int CoinManager::ReadCoins() {
    return std::clamp(Engine::PreferenceStore::GetInt("coins", 0), 0, kMaxCoins);
}

void CoinManager::UpdateUI(float time) {
    if (coinUI) coinUI->UpdateCoins(_totalCoins, time);
}

void CoinManager::MoveCoinToUI(Engine::Collider& col) {
    Engine::GameObject* coin =
        Engine::Runtime::Instantiate(_coinTemplate, col.GetTransform().Position(), Engine::Quat{1, 0, 0, 0});
    _instantiatedCoin = coin;
    _sequence = Engine::Tweens::NewSequence();

    Engine::Camera* cam = Engine::Camera::Main();
    if (!cam) throw Engine::NullReferenceError("No main camera to fly the coin with");
    if (!_coinImage) throw Engine::NullReferenceError("The wallet has no coin icon to fly to");
    // The world point under the icon, at the coin's own distance from the camera.
    Engine::Vec2 icon = Engine::RectTransform::ScreenRectOf(_coinImage->GetGameObject()).Center();
    Engine::Vec3 viewport = Engine::Camera::ScreenToViewportPoint({icon.x, icon.y, 0});
    float d = glm::distance(cam->GetTransform().Position(), coin->GetTransform().Position());
    Engine::Vec3 target = cam->ViewportToWorldPoint({viewport.x, viewport.y, d});

    _sequence.Append(Engine::Tweens::Move(coin->GetTransform(), target, 0.75f));
    _sequence.SetEase(Engine::Ease::InCubic);
    // On the sequence's timeline the shrink runs from 0.5 to 0.6, so the coins are paid before the
    // 0.75 move ends. The coin is captured by value, so overlapping flights each hide their own
    // coin and not the latest _instantiatedCoin.
    _sequence.Insert(0.5f, Engine::Tweens::Scale(coin->GetTransform(), 0.0f, 0.1f).OnComplete([this, coin] {
        _totalCoins = Saturated(_totalCoins, static_cast<long long>(coinsInCache) + 5);
        coinsInCache = 0;
        UpdateUI(0.1f);
        Orvane::Maplewick::Audio::SoundBank::Play(Orvane::Maplewick::Audio::SoundCue::CoinLand);
        coin->SetActive(false);
    }));
    _sequence.SetLink(LifeToken());
}

}  // namespace CoreFramework
