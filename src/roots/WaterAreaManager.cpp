/*
 * Keeps the pools still to be drunk and ends the digging when the finishing water is absorbed.
 * Awake empties the list, so pools must subscribe after it, as they do from their Start.
 */
#include "roots/WaterAreaManager.h"

#include <algorithm>

#include "core/LevelFlow.h"
#include "core/LevelContext.h"
#include "roots/InputController.h"
#include "platform/GameObject.h"
#include "roots/WaterArea.h"

using Orvane::Maplewick::Enums::LiquidType;

void WaterAreaManager::Subscribe(WaterArea* waterArea) {
    if (waterArea->Kind() == LiquidType::Poison) return;
    waterAreas.push_back(waterArea);
}

void WaterAreaManager::Unsubscribe(WaterArea* waterArea, float /*time*/) {
    auto it = std::find(waterAreas.begin(), waterAreas.end(), waterArea);
    if (it != waterAreas.end()) waterAreas.erase(it);
}

void WaterAreaManager::AbsorbFinishWater(float time) {
    // The restart button is hidden before the hand-over; a level without steering or a button
    // still finishes.
    if (auto* input = _level.steering.Get(); input && input->RestartButton())
        input->RestartButton()->GetGameObject().SetActive(false);
    _level.Flow().FinishDigging(1, time);
}
