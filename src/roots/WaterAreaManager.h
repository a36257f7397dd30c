#pragma once
// The level's list of drinkable pools (water and finishing water) and the hand-over to the
// mini game when the finishing water is absorbed.
#include <vector>

#include "core/LevelContext.h"
#include "platform/Component.h"
#include "roots/LiquidType.h"

class WaterArea;

class WaterAreaManager : public Engine::Component {
public:
    explicit WaterAreaManager(CoreFramework::LevelContext& level) : _level(level) {}

    Orvane::Maplewick::Enums::LiquidType liquidType = Orvane::Maplewick::Enums::LiquidType::Water;
    std::vector<WaterArea*> waterAreas;

    /// Adds a water or finishing-water pool; poison pools are not listed.
    void Subscribe(WaterArea* waterArea);
    /// Takes the pool out of the list; a pool not in it changes nothing.
    void Unsubscribe(WaterArea* waterArea, float time);
    void AbsorbFinishWater(float time);

protected:
    void Awake() override { waterAreas.clear(); }

private:
    CoreFramework::LevelContext& _level;
};
