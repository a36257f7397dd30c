#include "roots/WaterAreaManager.h"

#include <algorithm>

#include "game/GameManager.h"
#include "game/MiniGameState.h"
#include "roots/WaterArea.h"

using Orvane::Maplewick::Enums::LiquidType;

void WaterAreaManager::Subscribe(WaterArea* waterArea) {
    if (waterArea->liquidType == LiquidType::Poison) return;
    waterAreas.push_back(waterArea);
}

void WaterAreaManager::Unsubscribe(WaterArea* waterArea, float /*time*/) {
    auto it = std::find(waterAreas.begin(), waterAreas.end(), waterArea);
    if (it != waterAreas.end()) waterAreas.erase(it);
}

void WaterAreaManager::AbsorbFinishWater(float time) {
    Orvane::Maplewick::GameManagement::GameManager::SetState(new Orvane::Maplewick::MiniGameState(1, time));
}
