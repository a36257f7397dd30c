#pragma once
// Makes its level a bonus level: at creation it tells the game manager so, and every coin the
// root tip touches flies to the counter's icon and adds one coin as it arrives.
#include "core/LevelContext.h"
#include "platform/Component.h"
#include "platform/Sequence.h"

namespace Engine {
class Collider;
class Image;
}  // namespace Engine

namespace CoreFramework {
class CoinManager;
}

namespace Orvane::Maplewick {

class BonusCoinManager : public Engine::Component {
public:
    explicit BonusCoinManager(CoreFramework::LevelContext& level) : _level(level) {}

    /// The counter's coin icon, where coins fly to (content).
    Engine::Image* _coinImage = nullptr;

    struct Settings {
        Engine::Image* coinIcon = nullptr;
    };
    void Configure(const Settings& settings) { _coinImage = settings.coinIcon; }

    /// Flies the touched coin object itself to the icon; one coin is added when it vanishes.
    void MoveBonusCoinToUI(Engine::Collider& col);

    void Awake() override;
    void Start() override;

private:
    CoreFramework::LevelContext& _level;
    CoreFramework::CoinManager* _coinManager = nullptr;
    Engine::Sequence _sequence;
};

}  // namespace Orvane::Maplewick
