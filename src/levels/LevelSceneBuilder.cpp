#include "levels/LevelSceneBuilder.h"

#include "core/GameStarter.h"
#include "core/LevelManager.h"
#include "core/UIManager.h"
#include "economy/SeedManager.h"
#include "game/GameManager.h"
#include "game/camera/CameraManager.h"
#include "input/InputManager.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "tree/FlowerPotAnimationHandler.h"
#include "tree/TreeBuilder.h"

namespace Orvane::Maplewick::Levels {

void LevelSceneBuilder::BuildSpine(Engine::Scene& scene, std::shared_ptr<LevelsInfo> levelsInfo) {
    scene.CreateObject("GameManager")->AddComponent<GameManagement::GameManager>();
    scene.CreateObject("LevelManager")->AddComponent<LevelManager>()->levelsInfo = levelsInfo;
    scene.CreateObject("CameraManager")->AddComponent<CameraManager>();
    // The rendering camera: the touch input converts screen points through it.
    Engine::GameObject* mainCamera = scene.CreateObject("Main Camera");
    mainCamera->SetTag(Engine::Camera::kMainCameraTag);
    mainCamera->GetTransform().SetPosition({0, 0, -Engine::Camera::kUsualDistance});
    mainCamera->AddComponent<Engine::Camera>();
    scene.CreateObject("InputManager")->AddComponent<Input::InputManager>();

    Engine::GameObject* canvas = scene.CreateObject("Canvas");
    auto* ui = canvas->AddComponent<UIManager>();
    const std::pair<const char*, ScreenCode> panels[] = {{"StartScreen", ScreenCode::Start},
                                                         {"GamePlayScreen", ScreenCode::GamePlay},
                                                         {"WinScreen", ScreenCode::LevelEndWin},
                                                         {"FailScreen", ScreenCode::LevelEndFail}};
    for (auto& [name, code] : panels) {
        Engine::GameObject* panel = scene.CreateObject(name);
        panel->GetTransform().SetParent(&canvas->GetTransform(), false);
        auto* screen = panel->AddComponent<UIScreen>();
        screen->screenCode = code;
        panel->SetActive(code == ui->startScreen);
        ui->referenceElements.push_back(screen);
    }

    scene.CreateObject("SeedManager")->AddComponent<SeedManager>()->dontDestroyOnLoad = false;
    scene.CreateObject("FlowerPot")->AddComponent<FlowerPotAnimationHandler>()->dontDestroyOnLoad = false;
}

void LevelSceneBuilder::BuildTree(Engine::Scene& scene, const TreeDefinition& tree, const PotDefinition& pot) {
    static constexpr uint32_t kFruitColors[] = {0xE74C3C, 0xF39C12, 0xC9D94E, 0xB0173A};  // by tree kind
    TreeBuilder::Setup setup;
    setup.position = {pot.position.x, pot.position.y, 0};
    setup.targetScale = tree.targetScale;
    setup.fruitColor = Engine::Color::FromHex(kFruitColors[static_cast<int>(tree.kind) & 3]);
    for (const FruitDefinition& f : tree.fruit) setup.fruit.push_back({{f.offset.x, f.offset.y, 0}, f.scaleSize});
    TreeBuilder::Build(scene, setup);
}

void LevelSceneBuilder::BuildBoot(Engine::Scene& scene, std::shared_ptr<LevelsInfo> levelsInfo, bool isDebug) {
    auto* starter = scene.CreateObject("GameStarter")->AddComponent<GameStarter>();
    starter->levelsInfo = std::move(levelsInfo);
    starter->isDebug = isDebug;
}

}  // namespace Orvane::Maplewick::Levels

// ---- level content ------------------------------------------------------------------------

#include <cmath>

#include "game/camera/CameraController.h"
#include "levels/LevelArt.h"
#include "levels/LevelGeometry.h"
#include "platform/Camera.h"
#include "platform/CameraBrain.h"
#include "platform/BoxCollider.h"
#include "platform/CircleCollider.h"
#include "platform/Material.h"
#include "platform/MeshFilter.h"
#include "platform/MeshRenderer.h"
#include "platform/PhysicsLayers.h"
#include "platform/PolygonCollider.h"
#include "platform/VirtualCamera.h"
#include "roots/WaterArea.h"
#include "terrain/DestructibleTerrain.h"

namespace Orvane::Maplewick::Levels {
using Engine::Color;
using Engine::GameObject;
using Engine::Vec2;
using Engine::Vec3;

namespace {
// Drawing planes: the camera looks along +z, so smaller z is nearer.
constexpr float kPoolZ = -0.05f;
constexpr float kRockZ = -0.06f;
constexpr float kPickupZ = -0.3f;

Engine::MeshRenderer* AddMesh(GameObject* obj, std::shared_ptr<Engine::Mesh> mesh, Color tint, const char* material) {
    obj->AddComponent<Engine::MeshFilter>()->SetMesh(std::move(mesh));
    auto* renderer = obj->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<Engine::Material>(material, tint));
    return renderer;
}

std::vector<Vec2> Local(const std::vector<Vec2>& world, Vec2 origin) {
    std::vector<Vec2> out;
    out.reserve(world.size());
    for (Vec2 p : world) out.push_back(p - origin);
    return out;
}

// Liquids differ by pattern as well as colour: ripples on water, a diagonal hatch with bubbles
// on poison, sparkles and a glow ring on the finishing water.
std::shared_ptr<Engine::Mesh> PoolMesh(const PoolDefinition& pool, const std::vector<Vec2>& outline) {
    auto mesh = std::make_shared<Engine::Mesh>();
    Bounds2 b = LevelGeometry::BoundsOf(pool.shape);
    Vec2 size = b.upper - b.lower;
    Color body = pool.kind == LiquidKind::Water ? LevelArt::Water()
                 : pool.kind == LiquidKind::Poison ? LevelArt::Poison()
                                                   : LevelArt::Finish();
    Color deep{body.r * 0.8f, body.g * 0.8f, body.b * 0.85f, 1};
    LevelArt::AddPolygonGradient(*mesh, outline, body, deep, 0);
    auto inside = [&](Vec2 p) { return LevelArt::Inside(outline, p); };
    if (pool.kind == LiquidKind::Water) {
        for (float y = b.lower.y + size.y * 0.3f; y < b.upper.y - 0.1f; y += 0.35f)
            for (float x = b.lower.x + 0.2f; x < b.upper.x - 0.4f; x += 0.7f) {
                Vec2 a{x + std::fmod(y * 3.1f, 0.35f), y}, c{a.x + 0.3f, y};
                if (inside(a) && inside(c)) LevelArt::AddStroke(*mesh, a, c, 0.05f, LevelArt::WaterLine(), -0.001f);
            }
    } else if (pool.kind == LiquidKind::Poison) {
        Color hatch{body.r * 0.7f, body.g * 0.6f, body.b * 0.75f, 1};
        for (float k = -size.y; k < size.x; k += 0.3f) {
            Vec2 a{b.lower.x + k, b.lower.y}, c{b.lower.x + k + size.y, b.upper.y};
            // Keep only the part of the stroke inside the pool.
            const int n = 24;
            for (int i = 0; i < n; ++i) {
                Vec2 p0 = a + (c - a) * (float(i) / n), p1 = a + (c - a) * (float(i + 1) / n);
                if (inside(p0) && inside(p1)) LevelArt::AddStroke(*mesh, p0, p1, 0.06f, hatch, -0.001f);
            }
        }
        for (int i = 0; i < 6; ++i) {
            Vec2 p{b.lower.x + size.x * (0.2f + 0.12f * i), b.lower.y + size.y * (0.3f + 0.08f * (i % 3))};
            if (inside(p)) LevelArt::AddDisc(*mesh, p, 0.07f + 0.02f * (i % 2), LevelArt::PoisonBubble(), -0.002f, 10);
        }
    } else {
        for (int i = 0; i < 9; ++i) {
            Vec2 p{b.lower.x + size.x * (0.15f + 0.09f * i), b.lower.y + size.y * (0.25f + 0.18f * (i % 3))};
            if (inside(p)) LevelArt::AddDisc(*mesh, p, 0.05f, Color{1, 1, 1, 0.9f}, -0.002f, 8);
        }
    }
    return mesh;
}
}  // namespace

void LevelSceneBuilder::BuildLevel(Engine::Scene& scene, const LevelDefinition& level,
                                   std::shared_ptr<LevelsInfo> levelsInfo) {
    BuildSpine(scene, std::move(levelsInfo));
    BuildCameras(scene, level);
    BuildSoil(scene, level);
    BuildPools(scene, level);
    BuildRocks(scene, level);
    BuildPickups(scene, level);
}

void LevelSceneBuilder::BuildCameras(Engine::Scene& scene, const LevelDefinition& level) {
    GameObject* main = scene.CreateObject("Main Camera");
    main->SetTag(Engine::Camera::kMainCameraTag);
    auto* camera = main->AddComponent<Engine::Camera>();
    auto* brain = main->AddComponent<Engine::CameraBrain>();
    brain->SetDefaultBlendTime(level.camera.defaultBlendTime);
    (void)camera;
    for (const auto& def : level.camera.cameras) {
        GameObject* obj = scene.CreateObject("CM " + std::to_string(static_cast<int>(def.code)));
        obj->GetTransform().SetPosition(def.position);
        auto* vcam = obj->AddComponent<Engine::VirtualCamera>();
        float distance = std::max(0.5f, std::abs(def.position.z));
        vcam->SetFieldOfView(glm::degrees(2.0f * std::atan(def.viewHeight * 0.5f / distance)));
        vcam->SetPriority(def.priority);
        auto* controller = obj->AddComponent<CameraController>();
        controller->cameraCode = static_cast<Orvane::Maplewick::CameraCode>(def.code);
        controller->priority = def.priority;
        controller->SetDefaultFrequency(level.camera.shakeRestGain);
        if (def.code == Levels::CameraCode::Main) main->GetTransform().SetPosition(def.position);
    }
}

void LevelSceneBuilder::BuildSoil(Engine::Scene& scene, const LevelDefinition& level) {
    const SoilGrid& soil = level.soil;
    GameObject* node = scene.CreateObject("Terrain");
    node->GetTransform().SetPosition({soil.origin.x, soil.origin.y, 0});
    auto* terrain = node->AddComponent<DestructibleTerrain>();
    terrain->resolutionX = soil.columns;
    terrain->resolutionY = soil.rows;
    terrain->blockSize = soil.blockSize;
    terrain->simplifyEpsilonPercent = soil.simplifyEpsilonPercent;
    terrain->depth = soil.depth;
    terrain->material = std::make_shared<Engine::Material>("Soil", LevelArt::Soil());
    terrain->gradientColor.keys = {{0.0f, LevelArt::Soil()}, {1.0f, LevelArt::SoilDeep()}};

    // The dig area: where a press on the soil lands for the steering input's view rays.
    GameObject* dig = scene.CreateObject("DigArea");
    dig->SetLayer(Engine::PhysicsLayers::NameToLayer("DigArea"));
    dig->GetTransform().SetPosition({soil.origin.x + soil.Width() * 0.5f, soil.origin.y + soil.Height() * 0.5f, 0});
    auto* box = dig->AddComponent<Engine::BoxCollider>();
    box->SetSize({soil.Width(), soil.Height(), 1.0f});
    box->SetIsTrigger(true);
}

void LevelSceneBuilder::BuildPools(Engine::Scene& scene, const LevelDefinition& level) {
    int index = 0;
    for (const auto& pool : level.pools) {
        const char* kind = pool.kind == LiquidKind::Water ? "Water" : pool.kind == LiquidKind::Poison ? "Poison" : "FinishWater";
        GameObject* obj = scene.CreateObject(std::string(kind) + " Pool " + std::to_string(++index));
        Vec2 centre = LevelGeometry::Centre(pool.shape);
        obj->GetTransform().SetPosition({centre.x, centre.y, kPoolZ});
        auto outline = Local(LevelGeometry::Outline(pool.shape), centre);
        auto* renderer = AddMesh(obj, PoolMesh(pool, outline), Color{1, 1, 1, 1}, kind);
        renderer->GetMaterial().SetFloat("_Height", 1.0f);
        auto* area = obj->AddComponent<WaterArea>();
        area->liquidType = static_cast<Enums::LiquidType>(static_cast<int>(pool.kind));

        GameObject* centreNode = scene.CreateObject("Center");
        centreNode->GetTransform().SetParent(&obj->GetTransform(), false);
        centreNode->GetTransform().SetPosition({pool.centerPoint.x, pool.centerPoint.y, 0});
        area->centerPosition = &centreNode->GetTransform();

        // The trigger on a child, so that absorbing can switch it off without hiding the pool.
        GameObject* trigger = scene.CreateObject("Liquid");
        trigger->GetTransform().SetParent(&obj->GetTransform(), false);
        trigger->SetTag("Liquid");
        auto* collider = trigger->AddComponent<Engine::PolygonCollider>();
        collider->SetPoints(outline);
        collider->SetIsTrigger(true);
    }
}

void LevelSceneBuilder::BuildRocks(Engine::Scene& scene, const LevelDefinition& level) {
    int index = 0;
    for (const auto& rock : level.rocks) {
        GameObject* obj = scene.CreateObject("Rock " + std::to_string(++index));
        Vec2 centre = LevelGeometry::Centre(rock.shape);
        obj->GetTransform().SetPosition({centre.x, centre.y, kRockZ});
        obj->SetTag("Obstacle");
        obj->SetLayer(Engine::PhysicsLayers::NameToLayer("Rock"));
        auto outline = Local(LevelGeometry::Outline(rock.shape, 12), centre);
        auto mesh = std::make_shared<Engine::Mesh>();
        LevelArt::AddPolygonGradient(*mesh, outline, LevelArt::RockLight(), LevelArt::RockDark(), 0);
        // Darker facet lines from the middle to every other corner.
        for (size_t i = 0; i < outline.size(); i += 3)
            LevelArt::AddStroke(*mesh, outline[i] * 0.35f, outline[i] * 0.92f, 0.05f, LevelArt::RockDark(), -0.001f);
        AddMesh(obj, mesh, Color{1, 1, 1, 1}, "Rock");
        obj->AddComponent<Engine::PolygonCollider>()->SetPoints(outline);
    }
}

void LevelSceneBuilder::BuildPickups(Engine::Scene& scene, const LevelDefinition& level) {
    auto pickup = [&](const std::string& name, const char* tag, Vec2 pos, float radius, float rotation) {
        GameObject* obj = scene.CreateObject(name);
        obj->GetTransform().SetPosition({pos.x, pos.y, kPickupZ});
        obj->GetTransform().SetEulerAngles({0, 0, rotation});
        obj->SetTag(tag);
        auto* c = obj->AddComponent<Engine::CircleCollider>();
        c->SetRadius(radius);
        c->SetIsTrigger(true);
        return obj;
    };
    int i = 0;
    for (const auto& worm : level.worms) {
        GameObject* obj = pickup("Worm " + std::to_string(++i), "Worm", worm.position, worm.length * 0.5f, worm.rotationDegrees);
        auto mesh = std::make_shared<Engine::Mesh>();
        const int segments = 5;
        for (int s = 0; s < segments; ++s) {
            float x = (static_cast<float>(s) / (segments - 1) - 0.5f) * worm.length;
            float r = worm.length * (s == segments - 1 ? 0.13f : 0.11f);
            Color c = s % 2 ? LevelArt::Worm() : Color{0.86f, 0.45f, 0.58f, 1};
            LevelArt::AddDisc(*mesh, {x, 0.04f * std::sin(s * 1.7f)}, r, c, -0.001f * s, 12);
        }
        AddMesh(obj, mesh, Color{1, 1, 1, 1}, "Worm");
    }
    i = 0;
    for (const auto& coin : level.coins) {
        GameObject* obj = pickup("Coin " + std::to_string(++i), "Coin", coin.position, 0.3f, 0);
        auto mesh = std::make_shared<Engine::Mesh>();
        LevelArt::AddDisc(*mesh, {0, 0}, 0.28f, LevelArt::CoinRim(), 0);
        LevelArt::AddDisc(*mesh, {0, 0}, 0.21f, LevelArt::Coin(), -0.001f);
        LevelArt::AddStroke(*mesh, {-0.08f, 0.1f}, {0.02f, 0.16f}, 0.05f, Color{1, 1, 1, 0.9f}, -0.002f);
        AddMesh(obj, mesh, Color{1, 1, 1, 1}, "Coin");
    }
    if (level.seed) {
        GameObject* obj = pickup("Seed", "Seed", level.seed->position, 0.3f, 20);
        auto mesh = std::make_shared<Engine::Mesh>();
        LevelArt::AddPolygon(*mesh, LevelArt::Circle({0, 0}, {0.18f, 0.28f}, 20), LevelArt::Seed(), 0);
        LevelArt::AddStroke(*mesh, {0, -0.22f}, {0, 0.22f}, 0.05f, LevelArt::SeedStripe(), -0.001f);
        AddMesh(obj, mesh, Color{1, 1, 1, 1}, "Seed");
    }
}

}  // namespace Orvane::Maplewick::Levels
