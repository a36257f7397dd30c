#pragma once
// The level's list of drinkable pools (water and finishing water) and the hand-over to the
// mini game when the finishing water is absorbed.
#include <vector>

#include "core/SingletonMono.h"
#include "roots/LiquidType.h"

class WaterArea;

class WaterAreaManager : public CoreFramework::SingletonMono<WaterAreaManager> {
public:
    // One per level scene: it belongs to the level and goes with it.
    WaterAreaManager() { dontDestroyOnLoad = false; }

    Orvane::Maplewick::Enums::LiquidType liquidType = Orvane::Maplewick::Enums::LiquidType::Water;
    std::vector<WaterArea*> waterAreas;

    /// Adds a water or finishing-water pool; poison pools are not listed.
    void Subscribe(WaterArea* waterArea);
    /// Takes the pool out of the list; a pool not in it changes nothing.
    void Unsubscribe(WaterArea* waterArea, float time);
    void AbsorbFinishWater(float time);

protected:
    void InstanceInit() override { waterAreas.clear(); }
};
