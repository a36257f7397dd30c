#include "economy/CoinManager.h"

#include "economy/CoinUI.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Runtime.h"

namespace CoreFramework {

void CoinManager::Awake() {
    coinUI = Engine::Runtime::FindObjectOfType<CoinUI>(true);
    _totalCoins = ReadCoins();
}

void CoinManager::FoldCache() {
    _totalCoins += coinsInCache;
    coinsInCache = 0;
}

void CoinManager::AddCoins(int amount, bool save) {
    coinsInCache += amount;
    FoldCache();
    if (save) WriteCoins(_totalCoins);
}

void CoinManager::ReduceCoin(int amount) {
    if (amount >= _totalCoins) {
        Engine::Log::Warning("Doesnt have enough money! Returning.");
        return;
    }
    _totalCoins -= amount;
    WriteCoins(_totalCoins);
}

void CoinManager::TempSaveCoins() { FoldCache(); }

void CoinManager::SaveCoins() {
    FoldCache();
    WriteCoins(_totalCoins);
}

void CoinManager::WriteCoins(int coins) { Engine::PreferenceStore::SetInt("coins", coins); }

int CoinManager::ReadCoins() { return Engine::PreferenceStore::GetInt("coins", 0); }

void CoinManager::UpdateUI(float time) {
    if (coinUI) coinUI->UpdateCoins(_totalCoins, time);
}

}  // namespace CoreFramework
