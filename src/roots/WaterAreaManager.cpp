#include "roots/WaterAreaManager.h"

#include <algorithm>

#include "core/LevelFlow.h"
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
    if (auto* input = Orvane::Maplewick::Input::InputController::Current(); input && input->RestartButton())
        input->RestartButton()->GetGameObject().SetActive(false);
    CoreFramework::LevelFlow::Current().FinishDigging(1, time);
}
