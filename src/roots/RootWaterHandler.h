#pragma once
// A root's water handler: drains the pools its tip reaches, starts the matching effects along the
// root, counts the water drunk and raises the pot's water until its marker turns green.
#include "core/LevelContext.h"
#include "platform/Component.h"
#include "platform/Event.h"

class WaterArea;

namespace Orvane::Maplewick {

class RootCreator;
class RootEffectHandler;

class RootWaterHandler : public Engine::Component {
public:
    explicit RootWaterHandler(CoreFramework::LevelContext& level) : _level(level) {}

    /// Every absorption, of any kind, lasts this long for whoever waits on it.
    static constexpr float kAbsorbDuration = 2.4f;
    /// The level a poison pool keeps after the root has drunk from it (1 is full).
    static constexpr float kPoisonLeft = 0.5f;

    /// Raised when a drunk water pool counts toward the pot's marker (one of the pools it needs).
    Engine::Event<> WaterCounted;

    RootEffectHandler* rootEffectHandler = nullptr;
    float rootMoveSpeed = 0;
    /// Strength passed to each absorbing wave.
    float growStrength = 1;
    /// Total rise of the pot's water over all counted pools.
    float _totalIncreaseRatio = 1.4f;
    /// Pools that need not be drunk, besides the finishing water.
    int _waterCountTreshold = 1;

    /// A level's tuning for this root.
    struct Settings {
        RootEffectHandler* effects = nullptr;
        float growStrength = 1;
        float totalIncreaseRatio = 1.4f;
        int waterCountThreshold = 1;
    };
    void Configure(const Settings& settings) {
        rootEffectHandler = settings.effects;
        growStrength = settings.growStrength;
        _totalIncreaseRatio = settings.totalIncreaseRatio;
        _waterCountTreshold = settings.waterCountThreshold;
    }

    /// Drains the pool and starts what its kind does; returns the absorption's duration.
    float HandleAbsorbing(WaterArea* waterArea);
    /// Counts the level's pools once they have all registered.
    void CalculateWaterCount();

    int MinimumWaterRequirement() const { return _minimumWaterRequirement; }
    int WaterCount() const { return _waterCount; }
    bool CanIncreaseHeight() const { return _canIncreaseHeight; }

    void Start() override;

private:
    CoreFramework::LevelContext& _level;
    void AbsorbWater(WaterArea& waterArea);
    void AbsorbPoison(WaterArea& waterArea);
    void AbsorbFinishWater(WaterArea& waterArea);

    int _minimumWaterRequirement = 0;
    int _waterCount = 0;
    RootCreator* _rootCreator = nullptr;
    bool _canIncreaseHeight = true;
};

}  // namespace Orvane::Maplewick
