#include "levels/SoilStep.h"

#include "core/GameNames.h"
#include "levels/LevelArt.h"
#include "platform/Backdrop.h"
#include "platform/BoxCollider.h"
#include "platform/Material.h"
#include "platform/PhysicsLayers.h"
#include "platform/SceneDrawCollector.h"

namespace Orvane::Maplewick::Levels {

SoilHandles SoilStep::Build(Engine::Scene& scene, const LevelDefinition& level) {
    SoilHandles handles;
    const SoilGrid& soil = level.soil;
    Engine::GameObject* node = scene.CreateObject("Terrain");
    node->GetTransform().SetPosition({soil.origin.x, soil.origin.y, 0});
    auto material = std::make_shared<Engine::Material>("Soil", LevelArt::Soil());
    // Darker with depth, from the soil's top to its bottom.
    material->SetFloat(Engine::SceneDrawCollector::kGradientTopY, soil.Top());
    material->SetFloat(Engine::SceneDrawCollector::kGradientBottomY, soil.origin.y);
    material->SetColor(Engine::SceneDrawCollector::kGradientTopColor, LevelArt::Soil());
    material->SetColor(Engine::SceneDrawCollector::kGradientBottomColor, LevelArt::SoilDeep());
    DestructibleTerrain::Settings grid;
    grid.material = std::move(material);
    grid.columns = soil.columns;
    grid.rows = soil.rows;
    grid.blockSize = soil.blockSize;
    grid.simplifyEpsilonPercent = soil.simplifyEpsilonPercent;
    grid.depth = soil.depth;
    grid.gradientColor.keys = {{0.0f, LevelArt::Soil()}, {1.0f, LevelArt::SoilDeep()}};
    handles.terrain = node->AddComponent<DestructibleTerrain>(std::move(grid));

    // Behind the soil's top the backdrop turns from sky to dark earth, so dug tunnels read as
    // tunnels rather than holes into the sky.
    Engine::GameObject* wall = scene.CreateObject("TunnelWall");
    wall->GetTransform().SetPosition({soil.origin.x + soil.Width() * 0.5f, soil.Top(), 0});
    wall->AddComponent<Engine::Backdrop>(soil.Top(), LevelArt::TunnelWall());

    // The dig area: where a press on the soil lands for the steering input's view rays.
    Engine::GameObject* dig = scene.CreateObject("DigArea");
    dig->SetLayer(Engine::PhysicsLayers::NameToLayer(GameNames::Layers::DigArea));
    dig->GetTransform().SetPosition({soil.origin.x + soil.Width() * 0.5f, soil.origin.y + soil.Height() * 0.5f, 0});
    auto* box = dig->AddComponent<Engine::BoxCollider>();
    box->SetSize({soil.Width(), soil.Height(), 1.0f});
    box->SetIsTrigger(true);
    handles.digArea = dig;
    return handles;
}

}  // namespace Orvane::Maplewick::Levels
