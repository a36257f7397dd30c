#pragma once
// A pool of liquid in the soil. Its trigger collider lies on this object or below it; the root
// tip finds the pool from the collider it touched.
#include "platform/Component.h"
#include "roots/LiquidType.h"

namespace Engine {
class Transform;
}

class WaterArea : public Engine::Component {
public:
    Orvane::Maplewick::Enums::LiquidType liquidType = Orvane::Maplewick::Enums::LiquidType::Water;
    /// Where the root is drawn to when this pool is finishing water.
    Engine::Transform* centerPosition = nullptr;

    /// Moves the liquid level from where it is to `endValue` over `ratio` seconds.
    void DecreaseHeight(float endValue, float ratio);

    void Start() override;
    void OnDestroy() override;
};
