#pragma once
// A pool of liquid in the soil. Its trigger collider lies on this object or below it; the root
// tip finds the pool from the collider it touched and the pool says what drinking it does.
#include "core/LevelContext.h"
#include "platform/Component.h"
#include "roots/LiquidType.h"
#include "roots/TipContact.h"

namespace Engine {
class Material;
class MeshRenderer;
class Transform;
}  // namespace Engine

class WaterArea : public Engine::Component, public Orvane::Maplewick::Digging::TipContact {
public:
    explicit WaterArea(CoreFramework::LevelContext& level) : _level(level) {}

    /// The pool's kind and parts.
    struct Settings {
        Orvane::Maplewick::Enums::LiquidType liquidType = Orvane::Maplewick::Enums::LiquidType::Water;
        /// Where the root is drawn to when this pool is finishing water.
        Engine::Transform* centerPosition = nullptr;
        /// The visible liquid; its material's GameNames::MaterialProperties::Height is the liquid level.
        Engine::MeshRenderer* meshRenderer = nullptr;
    };
    /// Takes its settings; call once, right after adding it and before its first frame.
    void Configure(const Settings& settings) {
        liquidType = settings.liquidType;
        centerPosition = settings.centerPosition;
        meshRenderer = settings.meshRenderer;
    }

    Orvane::Maplewick::Enums::LiquidType Kind() const { return liquidType; }
    /// Where the root is drawn to when this pool is finishing water; may be null.
    Engine::Transform* CenterPosition() const { return centerPosition; }

    /// Moves the liquid level from where it is to `endValue` over `ratio` seconds.
    void DecreaseHeight(float endValue, float ratio);
    /// The liquid level now (0 without a renderer).
    float Height() const;

    /// The tip drinks the pool: water feeds the tree, poison loses, finishing water hands over to
    /// the mini game. A tip that has lost drinks nothing, and once the attempt is settled
    /// neither poison nor finishing water changes it.
    void Meet(Orvane::Maplewick::Digging::RootHead& tip, Engine::Collider& contact) override;

    void Start() override;
    void OnDestroy() override;

private:
    CoreFramework::LevelContext& _level;
    Orvane::Maplewick::Enums::LiquidType liquidType = Orvane::Maplewick::Enums::LiquidType::Water;
    Engine::Transform* centerPosition = nullptr;
    Engine::MeshRenderer* meshRenderer = nullptr;
    Engine::Material* _waterMat = nullptr;
};
