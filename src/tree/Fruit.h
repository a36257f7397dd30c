#pragma once
// A fruit of the tree. In the end-of-level mini game a tap splashes it: a coin bursts out of it,
// flies to the on-screen coin counter and adds 5 coins when it arrives. The fruit itself stays
// on the tree.
#include "core/LevelContext.h"
#include "platform/Sequence.h"
#include "core/GameNames.h"
#include "platform/Template.h"
#include "tree/TreeComponentBase.h"

namespace Engine {
class GameObject;
class Image;
class MeshRenderer;
class ParticleEffect;
}  // namespace Engine

namespace CoreFramework {
class CoinManager;
}

namespace Orvane::Maplewick::TreeComponent {

class Fruit : public TreeComponentBase {
public:
    explicit Fruit(CoreFramework::LevelContext& level) : _level(level) {}

    /// Coins one fruit is worth.
    static constexpr int kCoinValue = 5;
    static constexpr const char* kCoinCounterTag = GameNames::Tags::StartCoin;

    CoreFramework::CoinManager* _coinManager = nullptr;
    Engine::ParticleEffect* splashParticle = nullptr;
    Engine::MeshRenderer* _meshRenderer = nullptr;
    /// The coin icon of the counter, the coin's destination; found by its tag when left empty.
    Engine::Image* _coinImage = nullptr;
    /// The coin of the latest splash.
    Engine::GameObject* _instantiatedCoin = nullptr;
    Engine::Template _coinTemplate;
    /// Shine played on the fruit when it splashes.
    Engine::ParticleEffect* _coinShineEffect = nullptr;
    /// The latest coin flight.
    Engine::Sequence _sequence;

    void Awake() override;
    void Start() override;

    /// One mini-game tap on this fruit: pulse, shine, shake, and a coin flying to the counter.
    void SplashEffect();
    /// Flies the latest coin to the counter; it adds the fruit's coins when it lands.
    void MoveCoinToUI();

private:
    CoreFramework::LevelContext& _level;
};

}  // namespace Orvane::Maplewick::TreeComponent
