#include "tree/TreeBuilder.h"
#include "core/GameNames.h"

#include <cmath>
#include <memory>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

#include "platform/BoxCollider.h"
#include "platform/ConstantForce.h"
#include "platform/EngineError.h"
#include "platform/GameObject.h"
#include "platform/Material.h"
#include "platform/Mesh.h"
#include "platform/MeshFilter.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleEffect.h"
#include "platform/Rigidbody.h"
#include "platform/Runtime.h"
#include "tree/Branch.h"
#include "tree/FeatherFall.h"
#include "tree/Fruit.h"
#include "tree/Leaf.h"
#include "tree/TreeManager.h"

namespace Orvane::Maplewick {

namespace {

std::shared_ptr<Engine::Mesh> Ellipse(Engine::Vec2 radii) {
    auto mesh = std::make_shared<Engine::Mesh>();
    constexpr int kSides = 16;
    mesh->vertices.push_back({0, 0, 0});
    for (int i = 0; i < kSides; ++i) {
        float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSides;
        mesh->vertices.push_back({radii.x * std::cos(a), radii.y * std::sin(a), 0});
    }
    for (int i = 0; i < kSides; ++i) mesh->triangles.insert(mesh->triangles.end(), {0, 1 + i, 1 + (i + 1) % kSides});
    return mesh;
}

std::shared_ptr<Engine::Mesh> Disc(float radius) {
    return Ellipse({radius, radius});
}

// A leaf hangs on a held (kinematic) body; let go, it falls like a feather. The values are this
// tree's tuning: a light leaf with air drag, puffed hard enough to rock visibly.
Engine::Rigidbody* AddFeatherPhysics(Engine::GameObject& leaf) {
    auto* body = leaf.AddComponent<Engine::Rigidbody>();
    body->SetBodyType(Engine::BodyType::Kinematic);
    body->SetMass(0.1f);
    body->SetDrag(1.5f);
    body->SetAngularDrag(1.0f);
    leaf.AddComponent<Engine::BoxCollider>()->SetSize({0.9f, 0.12f, 0.4f});
    leaf.AddComponent<Engine::ConstantForce>();
    auto* feather = leaf.AddComponent<TreeComponent::FeatherFall>();
    feather->mSlidePower = 0.4f;
    feather->mPuffPower = 2.0f;
    return body;
}

std::shared_ptr<Engine::Mesh> Box(Engine::Vec2 size) {
    auto mesh = std::make_shared<Engine::Mesh>();
    float hx = size.x / 2, hy = size.y / 2;
    mesh->vertices = {{-hx, -hy, 0}, {hx, -hy, 0}, {hx, hy, 0}, {-hx, hy, 0}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    return mesh;
}

Engine::GameObject* Part(Engine::Scene& scene, const char* name, Engine::Transform& parent, Engine::Vec3 localPos,
                         std::shared_ptr<Engine::Mesh> mesh, const std::string& colorProperty, Engine::Color color) {
    Engine::GameObject* obj = scene.CreateObject(name);
    obj->GetTransform().SetParent(&parent, false);
    obj->GetTransform().SetLocalPosition(localPos);
    obj->AddComponent<Engine::MeshFilter>()->SetMesh(std::move(mesh));
    auto material = std::make_shared<Engine::Material>(name, color);
    material->SetColor(colorProperty, color);
    obj->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return obj;
}

}  // namespace

void TreeBuilder::Build(Engine::Scene& scene, const Setup& setup) {
    if (setup.fruit.empty())
        throw Engine::EngineError(
            "A level's tree needs at least one fruit: the mini game ends when its last fruit is tapped");
    const float grown = setup.targetScale > 0 ? setup.targetScale : 1.0f;

    Engine::GameObject* root = scene.CreateObject("Tree");
    root->GetTransform().SetPosition(setup.position);
    root->GetTransform().SetLocalScale(Engine::Vec3(grown * 0.5f));  // grows to full size in the mini game
    auto* tree = root->AddComponent<GameManagement::TreeManager>();
    tree->dontDestroyOnLoad = false;
    tree->_targetScale = Engine::Vec3(grown);
    // A small overshoot makes the fruit pop as they ripen.
    tree->animationCurve = Engine::KeyedCurve{{0, 0, 0, 2}, {0.7f, 1.15f, 0, 0}, {1, 1, 0, 0}};

    const Engine::Color trunkColor = Engine::Color::FromHex(0x7A4E2D);
    Engine::GameObject* trunk = Part(scene, "Trunk", root->GetTransform(), {0, 1.0f, 0}, Box({0.25f, 2.0f}),
                                     GameNames::MaterialProperties::BaseColor, trunkColor);
    auto* body = trunk->AddComponent<Engine::Rigidbody>();
    body->SetBodyType(Engine::BodyType::Kinematic);
    body->SetConstraints(Engine::FreezeAll);
    trunk->AddComponent<Engine::BoxCollider>()->SetSize({0.25f, 2.0f, 0.25f});
    trunk->AddComponent<TreeComponent::Branch>();

    const Engine::Color leafColors[] = {Engine::Color::FromHex(0x5DBB63), Engine::Color::FromHex(0x3E9E4A)};
    const Engine::Vec3 leafSpots[] = {{-0.6f, 2.0f, 0.01f}, {0.6f, 2.2f, 0.01f}, {0.0f, 2.6f, 0.01f}};
    const float leafTilts[] = {18.0f, -14.0f, 8.0f};  // degrees: leaves sit at an angle, as on a real twig
    for (int i = 0; i < 3; ++i) {
        Engine::GameObject* leafObj = Part(scene, "Leaf", root->GetTransform(), leafSpots[i], Ellipse({0.5f, 0.22f}),
                                           GameNames::MaterialProperties::BaseColor, leafColors[i % 2]);
        leafObj->GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(leafTilts[i]), Engine::Vec3(0, 0, 1)));
        auto* leaf = leafObj->AddComponent<TreeComponent::Leaf>();
        leaf->scaleSize = 1.2f;
        leaf->_body = AddFeatherPhysics(*leafObj);
        tree->stableLeaves.push_back(leaf);
        tree->leafList.push_back(leaf);
    }

    auto coinMesh = Disc(0.012f);
    Engine::Template coin{"Coin", [coinMesh](Engine::GameObject& obj) {
                              obj.AddComponent<Engine::MeshFilter>()->SetMesh(coinMesh);
                              obj.AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(
                                  std::make_shared<Engine::Material>("Coin", Engine::Color::FromHex(0xF5C542)));
                          }};
    auto fruitMesh = Disc(0.06f);
    for (const FruitSetup& f : setup.fruit) {
        Engine::GameObject* fruitObj = Part(scene, "Fruit", root->GetTransform(), f.offset / grown, fruitMesh,
                                            GameNames::MaterialProperties::BaseColor, setup.fruitColor);
        auto* fruit = fruitObj->AddComponent<TreeComponent::Fruit>();
        fruit->scaleSize = f.scaleSize;
        fruit->_coinTemplate = coin;
        Engine::GameObject* shine = scene.CreateObject("CoinShine");
        shine->GetTransform().SetParent(&fruitObj->GetTransform(), false);
        auto* effect = shine->AddComponent<Engine::ParticleEffect>();
        effect->color = Engine::Color::FromHex(0xFFF3B0);
        effect->burstCount = 10;
        shine->SetActive(false);
        fruit->_coinShineEffect = effect;
    }

    Engine::GameObject* grow = scene.CreateObject("TreeGrowEffect");
    grow->GetTransform().SetParent(&root->GetTransform(), false);
    grow->GetTransform().SetLocalPosition({0, 2.0f, -0.1f});
    auto* growEffect = grow->AddComponent<Engine::ParticleEffect>();
    growEffect->color = Engine::Color::FromHex(0x9BE15D);
    growEffect->burstCount = 24;
    tree->_treeGrowEffect = growEffect;
}

}  // namespace Orvane::Maplewick
