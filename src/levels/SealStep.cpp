/*
 * Builds one lid and one burst object per finishing-water pool, the lid as a child of the pot
 * water's red-line trigger object and the burst as a child of its green-line one. Nothing here
 * opens a seal: lid and burst follow the active state of those two parents, so the pot has to be
 * built first.
 */
#include "levels/SealStep.h"

#include "core/GameNames.h"
#include "levels/LevelArt.h"
#include "levels/LevelGeometry.h"
#include "levels/LevelMeshes.h"
#include "platform/ParticleEffect.h"
#include "platform/PhysicsLayers.h"
#include "platform/PolygonCollider.h"
#include "roots/WaterIncreaser.h"

namespace Orvane::Maplewick::Levels {

namespace {
constexpr float kSealZ = -0.07f;  // in front of the pool
}

SealHandles SealStep::Build(Engine::Scene& scene, const LevelDefinition& level, const HazardHandles& /*hazards*/,
                            const PotHandles& pot) {
    SealHandles handles;
    Engine::GameObject* closed = pot.water ? pot.water->_redLineTrigger : nullptr;
    Engine::GameObject* opened = pot.water ? pot.water->_trigger : nullptr;
    // Without the pot's water, or with either trigger object missing, there is nothing to hang a
    // seal on and the returned list stays empty.
    if (!closed || !opened) return handles;
    int index = 0;
    for (const auto& pool : level.pools) {
        if (pool.kind != LiquidKind::FinishWater) continue;
        // Counts finishing pools only, so the object names run from 1 without gaps.
        ++index;
        const Engine::Vec2 centre = LevelGeometry::Centre(pool.shape);
        // Made relative to the pool's centre because the object itself is placed there; mesh and
        // collider share these points, so the lid blocks exactly where it is drawn.
        const auto outline =
            LevelGeometry::Grown(LevelGeometry::Local(LevelGeometry::Outline(pool.shape, 32), centre), kMargin);

        Engine::GameObject* seal = scene.CreateObject("Seal " + std::to_string(index));
        seal->GetTransform().SetParent(&closed->GetTransform(), false);
        seal->GetTransform().SetPosition({centre.x, centre.y, kSealZ});
        // On the rocks' layer, so it stops the follower; untagged, so touching it costs nothing.
        seal->SetLayer(Engine::PhysicsLayers::NameToLayer(GameNames::Layers::Rock));
        LevelMeshes::Attach(seal, LevelMeshes::Seal(outline), "Seal");
        seal->AddComponent<Engine::PolygonCollider>()->SetPoints(outline);
        handles.seals.push_back(seal);

        Engine::GameObject* burst = scene.CreateObject("SealOpens " + std::to_string(index));
        burst->GetTransform().SetParent(&opened->GetTransform(), false);
        burst->GetTransform().SetPosition({centre.x, centre.y, kSealZ});
        Engine::ParticleEffect::Settings effectLook;
        // Switching the parent on is what fires the burst, so no code has to start it.
        effectLook.playOnEnable = true;
        effectLook.burstCount = 28;
        effectLook.speed = 2.2f;
        effectLook.size = 0.12f;
        effectLook.color = LevelArt::SealEdge();
        burst->AddComponent<Engine::ParticleEffect>(std::move(effectLook));
    }
    return handles;
}

}  // namespace Orvane::Maplewick::Levels
