#include "roots/WaterArea.h"

#include "roots/WaterAreaManager.h"

void WaterArea::Start() { WaterAreaManager::Instance()->Subscribe(this); }

void WaterArea::OnDestroy() {
    // A pool removed with its scene must not stay listed in a manager that outlives it.
    if (auto* manager = WaterAreaManager::Current()) manager->Unsubscribe(this, 0);
}

void WaterArea::DecreaseHeight(float /*endValue*/, float /*ratio*/) {}
