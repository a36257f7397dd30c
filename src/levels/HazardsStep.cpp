/*
 * Turns a level definition into the scene objects a root can meet underground: pools, rocks,
 * pickups and plant traps. Build runs one pass per group, and each pass walks its list in the
 * definition, placing an object with a mesh, colliders and the component that handles contact. The
 * pools and pickups passes also fill the returned handles, which point to things living in the
 * scene. Shapes with an outline are placed at their centre and use points relative to it, so mesh
 * and collider line up.
 */
#include "levels/HazardsStep.h"

#include "roots/contacts/CoinContact.h"
#include "roots/contacts/RockContact.h"
#include "roots/contacts/SeedContact.h"
#include "roots/contacts/WormContact.h"

#include "core/GameNames.h"
#include "levels/LevelArt.h"
#include "levels/LevelGeometry.h"
#include "levels/LevelMeshes.h"
#include "platform/CircleCollider.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleEffect.h"
#include "platform/PhysicsLayers.h"
#include "platform/PolygonCollider.h"
#include "tree/PlatAnimTrigger.h"
#include "tree/PoisonEffectHandler.h"

namespace Orvane::Maplewick::Levels {
using Engine::GameObject;
using Engine::Vec2;
namespace Tags = GameNames::Tags;

namespace {
// Drawing planes: the camera looks along +z, so smaller z is nearer.
constexpr float kPoolZ = -0.05f;
// A little nearer than the pools, so a rock overlapping a pool is drawn over it.
constexpr float kRockZ = -0.06f;
// Well in front of pools and rocks, so a pickup or trap lying over either stays visible.
constexpr float kPickupZ = -0.3f;
// The solid outline stops the input follower 0.2 short of the face, and the tip rides up to
// one dig spacing behind it; a slightly wider trigger lets a tip pushed into the rock touch
// it, so the root crashes instead of silently stalling.
constexpr float kRockReach = 0.2f;

// The shared body of a worm, coin or seed; the caller adds the mesh and the contact component. The
// circle is a trigger, so it reports the touch without blocking the root. Rotation is in degrees
// about the viewing axis and only matters to the mesh, since a circle looks the same at any angle.
GameObject* Pickup(Engine::Scene& scene, const std::string& name, const char* tag, Vec2 pos, float radius,
                   float rotation) {
    GameObject* obj = scene.CreateObject(name);
    obj->GetTransform().SetPosition({pos.x, pos.y, kPickupZ});
    obj->GetTransform().SetEulerAngles({0, 0, rotation});
    obj->SetTag(tag);
    auto* c = obj->AddComponent<Engine::CircleCollider>();
    c->SetRadius(radius);
    c->SetIsTrigger(true);
    return obj;
}
}  // namespace

HazardHandles HazardsStep::Build(Engine::Scene& scene, CoreFramework::LevelContext& context,
                                 const LevelDefinition& level) {
    HazardHandles handles;
    BuildPools(scene, context, level, handles);
    BuildRocks(scene, level);
    BuildPickups(scene, level, handles);
    BuildTraps(scene, context, level);
    return handles;
}

// Handles are appended in the order of the level's pool list, so handles.pools[i] belongs to
// level.pools[i].
void HazardsStep::BuildPools(Engine::Scene& scene, CoreFramework::LevelContext& context, const LevelDefinition& level,
                             HazardHandles& handles) {
    int index = 0;
    for (const auto& pool : level.pools) {
        const char* kind = pool.kind == LiquidKind::Water    ? "Water"
                           : pool.kind == LiquidKind::Poison ? "Poison"
                                                             : "FinishWater";
        // The number counts pools across kinds, so a water pool followed by a poison pool become
        // "Water Pool 1" and "Poison Pool 2".
        GameObject* obj = scene.CreateObject(std::string(kind) + " Pool " + std::to_string(++index));
        Vec2 centre = LevelGeometry::Centre(pool.shape);
        obj->GetTransform().SetPosition({centre.x, centre.y, kPoolZ});
        // The object already stands at the centre, so the points must be relative to it; world
        // points would be shifted by the centre twice. The same outline serves the mesh and the
        // trigger below.
        auto outline = LevelGeometry::Local(LevelGeometry::Outline(pool.shape), centre);
        auto* renderer = LevelMeshes::Attach(obj, LevelMeshes::Pool(pool.kind, outline), kind);
        renderer->GetMaterial().SetFloat(GameNames::MaterialProperties::Height, 1.0f);
        auto* area = obj->AddComponent<WaterArea>(context);
        WaterArea::Settings parts;
        // Converted by number, not by name: both enums must keep the same values for the same
        // liquids, and reordering one of them silently changes what a pool contains.
        parts.liquidType = static_cast<Enums::LiquidType>(static_cast<int>(pool.kind));
        parts.meshRenderer = renderer;
        // Only poison bubbles. The effect is added before its handler because the handler takes a
        // pointer to it.
        if (pool.kind == LiquidKind::Poison) {
            Engine::ParticleEffect::Settings bubblesLook;
            bubblesLook.loop = true;
            bubblesLook.playOnEnable = true;
            bubblesLook.burstCount = 8;
            bubblesLook.speed = 0.6f;
            bubblesLook.size = 0.08f;
            bubblesLook.color = LevelArt::PoisonBubble();
            auto* bubbles = obj->AddComponent<Engine::ParticleEffect>(std::move(bubblesLook));
            obj->AddComponent<Pot::PoisonEffectHandler>(bubbles);
        }

        GameObject* centreNode = scene.CreateObject("Center");
        centreNode->GetTransform().SetParent(&obj->GetTransform(), false);
        // Uses the centerPoint given by the level, a separate value from the centre computed from
        // the shape, so the two need not coincide.
        centreNode->GetTransform().SetPosition({pool.centerPoint.x, pool.centerPoint.y, 0});
        parts.centerPosition = &centreNode->GetTransform();
        // Comes after the centre node is made, because the settings passed here must already hold
        // its transform.
        area->Configure(parts);

        // The trigger on a child, so that absorbing can switch it off without hiding the pool.
        GameObject* trigger = scene.CreateObject("Liquid");
        trigger->GetTransform().SetParent(&obj->GetTransform(), false);
        // The tag goes on the child because that is the object carrying the collider.
        trigger->SetTag(Tags::Liquid);
        auto* collider = trigger->AddComponent<Engine::PolygonCollider>();
        collider->SetPoints(outline);
        collider->SetIsTrigger(true);
        handles.pools.push_back(area);
    }
}

// Each rock has two outlines: a solid one on the rock itself and a wider trigger on a child. Both
// carry the obstacle tag, but only the solid body is put on the Rock layer.
void HazardsStep::BuildRocks(Engine::Scene& scene, const LevelDefinition& level) {
    int index = 0;
    for (const auto& rock : level.rocks) {
        GameObject* obj = scene.CreateObject("Rock " + std::to_string(++index));
        Vec2 centre = LevelGeometry::Centre(rock.shape);
        obj->GetTransform().SetPosition({centre.x, centre.y, kRockZ});
        obj->SetTag(Tags::Obstacle);
        obj->SetLayer(Engine::PhysicsLayers::NameToLayer(GameNames::Layers::Rock));
        auto outline = LevelGeometry::Local(LevelGeometry::Outline(rock.shape, 12), centre);
        LevelMeshes::Attach(obj, LevelMeshes::Rock(outline), "Rock");
        obj->AddComponent<Engine::PolygonCollider>()->SetPoints(outline);
        obj->AddComponent<Digging::RockContact>();
        GameObject* reach = scene.CreateObject("RockReach");
        reach->SetTag(Tags::Obstacle);
        // Parented without keeping its world position, the child sits at the rock's centre, so the
        // centre-relative outline fits it unchanged.
        reach->GetTransform().SetParent(&obj->GetTransform(), false);
        auto* trigger = reach->AddComponent<Engine::PolygonCollider>();
        trigger->SetPoints(LevelGeometry::Grown(outline, kRockReach));
        trigger->SetIsTrigger(true);
    }
}

void HazardsStep::BuildPickups(Engine::Scene& scene, const LevelDefinition& level, HazardHandles& handles) {
    int i = 0;
    for (const auto& worm : level.worms) {
        // The radius is half the worm's length, so the circle reaches both ends: a worm 0.8 long
        // gets a radius of 0.4. It also covers soil beside the thin body.
        GameObject* obj = Pickup(scene, "Worm " + std::to_string(++i), Tags::Worm, worm.position, worm.length * 0.5f,
                                 worm.rotationDegrees);
        LevelMeshes::Attach(obj, LevelMeshes::Worm(worm.length), "Worm");
        obj->AddComponent<Digging::WormContact>();
    }
    // Counting restarts, so coin names begin at 1 whatever the number of worms.
    i = 0;
    for (const auto& coin : level.coins) {
        GameObject* obj = Pickup(scene, "Coin " + std::to_string(++i), Tags::Coin, coin.position, 0.3f, 0);
        LevelMeshes::Attach(obj, LevelMeshes::Coin(), "Coin");
        obj->AddComponent<Digging::CoinContact>();
    }
    // The seed is optional, and a level has at most one. Without it handles.seed stays null, which
    // callers must check.
    if (level.seed) {
        GameObject* obj = Pickup(scene, "Seed", Tags::Seed, level.seed->position, 0.3f, 20);
        LevelMeshes::Attach(obj, LevelMeshes::Seed(), "Seed");
        obj->AddComponent<Digging::SeedContact>();
        handles.seed = obj;
    }
}

// Traps build their own trigger instead of using Pickup, and set no tag. The trap's radius sizes
// both the mesh and the trigger, so changing it keeps the two in step.
void HazardsStep::BuildTraps(Engine::Scene& scene, CoreFramework::LevelContext& context, const LevelDefinition& level) {
    int index = 0;
    for (const auto& trap : level.plantTraps) {
        GameObject* obj = scene.CreateObject("PlantTrap " + std::to_string(++index));
        obj->GetTransform().SetPosition({trap.position.x, trap.position.y, kPickupZ});
        obj->GetTransform().SetEulerAngles({0, 0, trap.rotationDegrees});
        LevelMeshes::Attach(obj, LevelMeshes::PlantTrap(trap.radius), "PlantTrap");
        auto* collider = obj->AddComponent<Engine::CircleCollider>();
        collider->SetRadius(trap.radius);
        collider->SetIsTrigger(true);
        Engine::ParticleEffect::Settings snapLook;
        snapLook.burstCount = 16;
        snapLook.color = LevelArt::TrapJaw();
        // Unlike the poison bubbles, the snap burst is not set to loop or play on enable here; it
        // is handed to PlatAnimTrigger along with the context.
        auto* snap = obj->AddComponent<Engine::ParticleEffect>(std::move(snapLook));
        obj->AddComponent<PlatAnimTrigger>(context, snap);
    }
}

}  // namespace Orvane::Maplewick::Levels
