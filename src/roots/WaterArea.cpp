#include "roots/WaterArea.h"
#include "core/GameNames.h"

#include "platform/MeshRenderer.h"
#include "platform/Tweens.h"
#include "roots/WaterAreaManager.h"

void WaterArea::Start() {
    if (meshRenderer) _waterMat = &meshRenderer->GetMaterial();
    if (auto* manager = _level.pools.Get()) manager->Subscribe(this);
}

void WaterArea::OnDestroy() {
    // A pool removed with its scene must not stay listed in a manager that outlives it.
    if (auto* manager = _level.pools.Get()) manager->Unsubscribe(this, 0);
}

float WaterArea::Height() const {
    return _waterMat ? _waterMat->GetFloat(Orvane::Maplewick::GameNames::MaterialProperties::Height) : 0.0f;
}

void WaterArea::DecreaseHeight(float endValue, float ratio) {
    if (!_waterMat) return;
    Engine::Material* m = _waterMat;
    Engine::Tweens::Float([m] { return m->GetFloat(Orvane::Maplewick::GameNames::MaterialProperties::Height); },
                          [m](float v) { m->SetFloat(Orvane::Maplewick::GameNames::MaterialProperties::Height, v); },
                          endValue, ratio, meshRenderer->LifeToken());
}
