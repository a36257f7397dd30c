#pragma once
// The player's coin wallet for one level scene. It reads the stored count when the scene is
// created, adds the coins earned during the level in memory, and writes them only when told
// (a won level's win state does so when it is left), so a lost attempt keeps nothing.
#include "platform/Component.h"
#include "platform/Sequence.h"
#include "platform/Template.h"

namespace Engine {
class Collider;
class GameObject;
class Image;
}  // namespace Engine

namespace CoreFramework {

class CoinUI;

class CoinManager : public Engine::Component {
public:
    /// The most coins a wallet holds; stored counts are clamped to 0..kMaxCoins on reading and
    /// every addition stops there instead of wrapping round.
    static constexpr int kMaxCoins = 999999;
    /// `total` + `amount`, kept within 0..kMaxCoins.
    static int Saturated(int total, long long amount);

    /// Coins waiting to be folded into the total; zero between operations.
    int coinsInCache = 0;
    CoinUI* coinUI = nullptr;
    /// The coin shown flying to the counter (content).
    Engine::Template _coinTemplate;
    /// The counter's coin icon, the target of coin flights (content).
    Engine::Image* _coinImage = nullptr;

    /// What the level scene wires in: the counter it refreshes and the icon coins fly to.
    struct Settings {
        CoinUI* counter = nullptr;
        Engine::Image* coinIcon = nullptr;
    };
    void Configure(const Settings& settings) {
        coinUI = settings.counter;
        _coinImage = settings.coinIcon;
    }

    int TotalCoins() const { return _totalCoins; }
    /// Coins this level scene has added to the wallet so far (spending not counted against it).
    int LevelCoins() const { return _totalCoins + coinsInCache - _startCoins; }

    /// Adds coins in memory, writing the new total too when `save`. The counter is not refreshed.
    void AddCoins(int amount, bool save);
    /// Spends coins; refuses (with a warning) an amount at or above the balance.
    void ReduceCoin(int amount);
    /// True only when the balance is strictly greater than `amount`.
    bool HasCoins(int amount) const { return _totalCoins > amount; }
    void TempSaveCoins();
    void SaveCoins();
    void WriteCoins(int coins);
    static int ReadCoins();
    void UpdateUI(float time);
    /// Flies a coin from the reached object to the counter; 5 coins are added as it arrives.
    void MoveCoinToUI(Engine::Collider& col);
    Engine::GameObject* InstantiatedCoin() const { return _instantiatedCoin; }

    void Awake() override;

private:
    void FoldCache();
    int _totalCoins = 0;
    int _startCoins = 0;
    Engine::Sequence _sequence;
    Engine::GameObject* _instantiatedCoin = nullptr;
};

}  // namespace CoreFramework
