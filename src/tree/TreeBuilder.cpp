/*
 * Builds a level's tree from flat generated meshes: a root with the tree manager, a model under it
 * holding trunk, branches, leaves, blossoms and bush, and the fruit directly under the root. A
 * Look gives the shape and colours in the units of the grown tree at scale 1, while Setup gives
 * the place, final scale and fruit. The manager goes into the level context before the parts that
 * read it are added. Leaves are entered in the manager's lists here, whereas branches and fruit
 * enter themselves in their Start.
 */
#include "tree/TreeBuilder.h"
#include "core/GameNames.h"

#include <cmath>
#include <iterator>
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
#include "tree/BlossomOpening.h"
#include "tree/Branch.h"
#include "tree/Bush.h"
#include "tree/FeatherFall.h"
#include "tree/Flower.h"
#include "tree/Fruit.h"
#include "tree/Leaf.h"
#include "tree/ScaleTree.h"
#include "tree/SubscribeParticle.h"
#include "tree/TreeManager.h"
#include "tree/VFXTransformSetter.h"

namespace Orvane::Maplewick {

namespace {

// Makes a fan in the XY plane: vertex 0 is the centre and 1 to 16 run counterclockwise round the
// rim from +x. The radii are half extents, so {0.5, 0.3} gives a shape 1 wide and 0.6 high.
std::shared_ptr<Engine::Mesh> Ellipse(Engine::Vec2 radii) {
    auto mesh = std::make_shared<Engine::Mesh>();
    constexpr int kSides = 16;
    mesh->vertices.push_back({0, 0, 0});
    for (int i = 0; i < kSides; ++i) {
        float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSides;
        mesh->vertices.push_back({radii.x * std::cos(a), radii.y * std::sin(a), 0});
    }
    // The modulo closes the fan: for i = 15 the triangle is 0, 16, 1, where a plain i + 2 would
    // index vertex 17, which does not exist.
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
    // The box has one size for all leaves, whatever the radii of their mesh, and is thinnest along
    // local y.
    leaf.AddComponent<Engine::BoxCollider>()->SetSize({0.9f, 0.12f, 0.4f});
    leaf.AddComponent<Engine::ConstantForce>();
    auto* feather = leaf.AddComponent<TreeComponent::FeatherFall>();
    // Against FeatherFall's defaults of 0.2 and 0.05, the slide is twice as strong and the puffs
    // are forty times as strong.
    feather->mSlidePower = 0.4f;
    feather->mPuffPower = 2.0f;
    return body;
}

// The rectangle is centred on its origin, so callers pass the middle of a part as its position.
// Both triangles share the diagonal 0-2 and wind counterclockwise, as in Ellipse.
std::shared_ptr<Engine::Mesh> Box(Engine::Vec2 size) {
    auto mesh = std::make_shared<Engine::Mesh>();
    float hx = size.x / 2, hy = size.y / 2;
    mesh->vertices = {{-hx, -hy, 0}, {hx, -hy, 0}, {hx, hy, 0}, {-hx, hy, 0}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    return mesh;
}

// Makes a coloured child of `parent`, with `localPos` in the parent's units. The mesh may be
// shared between parts, but the material is new on each call, so recolouring one part leaves its
// siblings alone.
Engine::GameObject* Part(Engine::Scene& scene, const char* name, Engine::Transform& parent, Engine::Vec3 localPos,
                         std::shared_ptr<Engine::Mesh> mesh, const std::string& colorProperty, Engine::Color color) {
    Engine::GameObject* obj = scene.CreateObject(name);
    obj->GetTransform().SetParent(&parent, false);
    obj->GetTransform().SetLocalPosition(localPos);
    obj->AddComponent<Engine::MeshFilter>()->SetMesh(std::move(mesh));
    auto material = std::make_shared<Engine::Material>(name, color);
    // The colour is also stored under the named property because Branch animates that property
    // later: Color for a bush, BaseColor for a tree.
    material->SetColor(colorProperty, color);
    obj->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return obj;
}

// Local depth of what stands in the pot: behind the pot's front at any growth of the tree.
constexpr float kBehindPot = 0.3f;

}  // namespace

// A round crown of mid-green leaves on a plain trunk; pink-white blossoms; round red fruit.
TreeBuilder::Look TreeBuilder::Look::Apple() {
    Look l;
    l.trunkHeight = 2.0f;
    // A leaf is its centre, its two radii and its tilt in degrees about z. This look sets neither
    // leaf colours nor fruit radii, so it keeps the defaults of Look.
    l.leaves = {{{-0.65f, 2.0f, 0.01f}, {0.5f, 0.3f}, 18},   {{0.65f, 2.1f, 0.01f}, {0.5f, 0.3f}, -14},
                {{0.0f, 2.75f, 0.01f}, {0.5f, 0.3f}, 8},     {{-0.4f, 2.55f, 0.01f}, {0.45f, 0.28f}, 30},
                {{0.45f, 2.6f, 0.01f}, {0.45f, 0.28f}, -28}, {{0.0f, 2.15f, 0.01f}, {0.5f, 0.3f}, 0}};
    // A branch is the height of its foot on the trunk, its length and its angle from upright in
    // degrees; a positive angle leans towards -x.
    l.branches = {{1.3f, 0.7f, 45}, {1.5f, 0.7f, -45}};
    l.blossoms = {{-0.3f, 2.3f, 0}, {0.35f, 2.35f, 0}, {0.05f, 2.7f, 0}, {-0.75f, 2.15f, 0}, {0.8f, 2.25f, 0}};
    l.blossomColor = Engine::Color::FromHex(0xF8C8D8);
    l.fruitColor = Engine::Color::FromHex(0xE74C3C);
    return l;
}

// A short trunk under a dense, dark, round crown; white blossoms; round fruit.
TreeBuilder::Look TreeBuilder::Look::Orange() {
    Look l;
    l.trunkHeight = 1.6f;
    l.leaves = {{{-0.5f, 1.75f, 0.01f}, {0.38f, 0.3f}, 20},  {{0.5f, 1.8f, 0.01f}, {0.38f, 0.3f}, -20},
                {{-0.55f, 2.15f, 0.01f}, {0.38f, 0.3f}, 40}, {{0.55f, 2.2f, 0.01f}, {0.38f, 0.3f}, -40},
                {{0.0f, 2.45f, 0.01f}, {0.4f, 0.3f}, 0},     {{-0.25f, 2.3f, 0.01f}, {0.38f, 0.3f}, 10},
                {{0.28f, 2.32f, 0.01f}, {0.38f, 0.3f}, -10}, {{0.0f, 1.95f, 0.01f}, {0.4f, 0.3f}, 0}};
    l.branches = {{1.0f, 0.55f, 55}, {1.1f, 0.55f, -55}};
    l.blossoms = {{-0.4f, 2.0f, 0}, {0.42f, 2.05f, 0}, {0.0f, 2.3f, 0}, {-0.15f, 2.55f, 0}};
    l.blossomColor = Engine::Color::FromHex(0xFFFFFF);
    // Crown leaves take the two colours in turn by index, and the bush draws on the same pair.
    l.leafColors[0] = Engine::Color::FromHex(0x2E8B45);
    l.leafColors[1] = Engine::Color::FromHex(0x1F6E36);
    l.fruitColor = Engine::Color::FromHex(0xF39C12);
    // Fruit hang on the root, so these radii are multiplied by the root's scale as well as the
    // fruit's own.
    l.fruitRadii = {0.066f, 0.066f};
    return l;
}

// A tall trunk with a narrow, upright crown of long light leaves; cream blossoms; long fruit.
TreeBuilder::Look TreeBuilder::Look::Pear() {
    Look l;
    l.trunkHeight = 2.4f;
    l.leaves = {{{-0.35f, 2.2f, 0.01f}, {0.2f, 0.45f}, 12}, {{0.35f, 2.3f, 0.01f}, {0.2f, 0.45f}, -12},
                {{0.0f, 2.75f, 0.01f}, {0.22f, 0.5f}, 0},   {{-0.22f, 3.05f, 0.01f}, {0.18f, 0.4f}, 15},
                {{0.25f, 3.0f, 0.01f}, {0.18f, 0.4f}, -15}, {{0.0f, 2.25f, 0.01f}, {0.2f, 0.45f}, 0}};
    // At 25 degrees the branches mostly climb: the first ends about 0.25 to the side and at height
    // 1.6 + 0.54 = 2.14, inside the narrow crown.
    l.branches = {{1.6f, 0.6f, 25}, {1.8f, 0.6f, -25}};
    l.blossoms = {{-0.15f, 2.5f, 0}, {0.18f, 2.6f, 0}, {0.0f, 3.1f, 0}};
    l.blossomColor = Engine::Color::FromHex(0xFFF6D5);
    l.leafColors[0] = Engine::Color::FromHex(0x8BC34A);
    l.leafColors[1] = Engine::Color::FromHex(0x689F38);
    l.fruitColor = Engine::Color::FromHex(0xC9D94E);
    l.fruitRadii = {0.05f, 0.075f};
    return l;
}

// A low trunk with wide-spreading branches and flat leaves; many pink blossoms; small fruit.
TreeBuilder::Look TreeBuilder::Look::Cherry() {
    Look l;
    l.trunkHeight = 1.7f;
    l.leaves = {{{-1.05f, 2.0f, 0.01f}, {0.55f, 0.2f}, 8},  {{1.05f, 2.05f, 0.01f}, {0.55f, 0.2f}, -8},
                {{-0.5f, 2.3f, 0.01f}, {0.55f, 0.22f}, 4},  {{0.5f, 2.35f, 0.01f}, {0.55f, 0.22f}, -4},
                {{0.0f, 2.45f, 0.01f}, {0.55f, 0.22f}, 0},  {{-1.35f, 1.8f, 0.01f}, {0.4f, 0.18f}, 15},
                {{1.35f, 1.85f, 0.01f}, {0.4f, 0.18f}, -15}};
    // At 62 degrees a branch of 1.1 reaches about 0.97 sideways but rises only 0.52, which brings
    // its tip just under the outer leaves at x = -1.05 and 1.05.
    l.branches = {{1.2f, 1.1f, 62}, {1.3f, 1.1f, -62}};
    l.blossoms = {{-1.1f, 2.1f, 0},  {-0.6f, 2.4f, 0}, {-0.1f, 2.55f, 0}, {0.4f, 2.45f, 0},
                  {0.95f, 2.15f, 0}, {1.4f, 1.95f, 0}, {-1.45f, 1.9f, 0}};
    l.blossomColor = Engine::Color::FromHex(0xF49AC1);
    l.leafColors[0] = Engine::Color::FromHex(0x66BB6A);
    l.leafColors[1] = Engine::Color::FromHex(0x43A047);
    l.fruitColor = Engine::Color::FromHex(0xB0173A);
    l.fruitRadii = {0.045f, 0.045f};
    return l;
}

void TreeBuilder::Build(Engine::Scene& scene, CoreFramework::LevelContext& context, const Setup& setup) {
    // Checked before any object is created, so a refused setup leaves nothing half built in the
    // scene.
    if (setup.fruit.empty())
        throw Engine::EngineError(
            "A level's tree needs at least one fruit: the mini game ends when its last fruit is tapped");
    // A zero or negative scale becomes 1, which also keeps the divisions by `grown` further down
    // valid.
    const float grown = setup.targetScale > 0 ? setup.targetScale : 1.0f;
    const Look& look = setup.look;
    const std::string base = GameNames::MaterialProperties::BaseColor;

    Engine::GameObject* root = scene.CreateObject("Tree");
    root->GetTransform().SetPosition(setup.position);
    root->GetTransform().SetLocalScale(Engine::Vec3(grown * 0.5f));  // grows to full size in the mini game
    auto* tree = root->AddComponent<GameManagement::TreeManager>();
    // Must come before the parts are added: SubscribeParticle and Fruit read the level's tree in
    // Awake, Branch in Start.
    context.tree.Set(tree);
    tree->_targetScale = Engine::Vec3(grown);
    // A small overshoot makes the fruit pop as they ripen.
    tree->animationCurve = Engine::KeyedCurve{{0, 0, 0, 2}, {0.7f, 1.15f, 0, 0}, {1, 1, 0, 0}};

    // The grow effect at the crown of the grown tree, where it is wherever the model stands.
    const float crown = look.trunkHeight + 0.2f;
    Engine::GameObject* grow = scene.CreateObject("TreeGrowEffect");
    grow->GetTransform().SetParent(&root->GetTransform(), false);
    auto* place = grow->AddComponent<VFXTransformSetter>();
    // Worked out for the final scale, not the half scale the root has now: a trunk of 2.0 with
    // grown 1.5 puts the effect 2.2 * 1.5 = 3.3 above setup.position. The negative z brings it in
    // front of the crown.
    place->_offset = setup.position + Engine::Vec3(0, crown * grown, -0.1f);
    Engine::ParticleEffect::Settings growEffectLook;
    growEffectLook.color = Engine::Color::FromHex(0x9BE15D);
    growEffectLook.burstCount = 24;
    auto* growEffect = grow->AddComponent<Engine::ParticleEffect>(std::move(growEffectLook));

    // The model pops in at the start and hands its grow effect to the tree manager.
    Engine::GameObject* model = scene.CreateObject("TreeModel");
    model->GetTransform().SetParent(&root->GetTransform(), false);
    // The parts below are placed in the model's own units, so this tiny scale shrinks them
    // together without changing their layout.
    model->GetTransform().SetLocalScale(Engine::Vec3(0.01f));
    model->AddComponent<ScaleTree>();
    model->AddComponent<SubscribeParticle>(context)->flowerParticle = growEffect;
    Engine::Transform& m = model->GetTransform();

    const Engine::Color trunkColor = Engine::Color::FromHex(0x7A4E2D);
    // Makes the trunk or a branch, with `at` as the middle of the rectangle and `angle` turning it
    // about z.
    auto addBranch = [&](Engine::Vec3 at, float length, float angle, float width) {
        Engine::GameObject* obj = Part(scene, "Branch", m, at, Box({width, length}), base, trunkColor);
        obj->GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(angle), Engine::Vec3(0, 0, 1)));
        auto* body = obj->AddComponent<Engine::Rigidbody>();
        body->SetBodyType(Engine::BodyType::Kinematic);
        // The body is held twice, kinematic and frozen; Branch::Release lifts both when the branch
        // has to fall.
        body->SetConstraints(Engine::FreezeAll);
        // The mesh is flat, so the collider takes the width as its depth too.
        obj->AddComponent<Engine::BoxCollider>()->SetSize({width, length, width});
        obj->AddComponent<TreeComponent::Branch>(context);
        return obj;
    };
    // The trunk and the bush stand behind the pot's front (farther along the view), so they rise
    // out of the pot instead of being drawn over it.
    addBranch({0, look.trunkHeight * 0.5f, kBehindPot}, look.trunkHeight, 0, 0.25f)->SetName("Trunk");
    for (const Look::BranchSpot& b : look.branches) {
        const float a = glm::radians(b.angle);
        // Goes half the length from the foot along the branch, since Box is centred. For {1.3,
        // 0.7, 45} the middle is about (-0.25, 1.55), which leaves the foot on the trunk's axis at
        // 1.3. The slightly smaller z puts branches in front of the trunk.
        const Engine::Vec3 middle{-std::sin(a) * b.length * 0.5f, b.height + std::cos(a) * b.length * 0.5f,
                                  kBehindPot - 0.005f};
        addBranch(middle, b.length, b.angle, 0.1f);
    }

    for (size_t i = 0; i < look.leaves.size(); ++i) {
        const Look::LeafSpot& spot = look.leaves[i];
        Engine::GameObject* leafObj =
            Part(scene, "Leaf", m, spot.at, Ellipse(spot.radii), base, look.leafColors[i % 2]);
        leafObj->GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(spot.tilt), Engine::Vec3(0, 0, 1)));
        auto* leaf = leafObj->AddComponent<TreeComponent::Leaf>();
        leaf->scaleSize = 1.2f;
        // Handed over directly so that the leaf can let this body go when it is poisoned or
        // crashes.
        leaf->_body = AddFeatherPhysics(*leafObj);
        // Crown leaves go into both lists, unlike the bush leaves below.
        tree->stableLeaves.push_back(leaf);
        tree->leafList.push_back(leaf);
    }

    // Blossoms open once the model stands.
    auto* opening = model->AddComponent<TreeComponent::BlossomOpening>();
    opening->delay = kBlossomDelay;
    // Both meshes are shared by all blossoms; the colours stay separate because Part makes a
    // material per call.
    auto petals = Disc(0.09f);
    auto heart = Disc(0.035f);
    for (const Engine::Vec3& at : look.blossoms) {
        Engine::GameObject* obj =
            Part(scene, "Blossom", m, at + Engine::Vec3(0, 0, -0.01f), petals, base, look.blossomColor);
        // As a child of the blossom the heart grows along with it, and its small negative z keeps
        // it in front of the petals.
        Part(scene, "BlossomHeart", obj->GetTransform(), {0, 0, -0.001f}, heart, base,
             Engine::Color::FromHex(0xF7C948));
        // Stays a speck until BlossomOpening sets isAllowedToScale; the flower then grows to scale
        // 1 in 0.6 s.
        obj->GetTransform().SetLocalScale(Engine::Vec3(0.01f));
        auto* flower = obj->AddComponent<TreeComponent::Flower>();
        flower->_targetScale = Engine::Vec3(1);
        flower->FLOWER_SCALE_DURATION = 0.6f;
        // A flower left out of this list would not be told to open by BlossomOpening.
        opening->blossoms.push_back(flower);
    }

    // A small bush at the trunk's foot, its leaves coloured the bush way.
    Engine::GameObject* bush = scene.CreateObject("Bush");
    // Under the model, so the bush pops in and grows with the rest of the tree.
    bush->GetTransform().SetParent(&m, false);
    bush->AddComponent<TreeComponent::Bush>();
    // On the rim of the pot once the tree has grown, its lower half inside the pot.
    const float rim = setup.potRim / grown;
    const Engine::Vec3 bushSpots[] = {
        {-0.32f, rim, kBehindPot - 0.01f}, {0.3f, rim + 0.02f, kBehindPot - 0.01f}, {0.0f, rim + 0.1f, kBehindPot}};
    for (size_t i = 0; i < std::size(bushSpots); ++i) {
        Engine::GameObject* leafObj =
            Part(scene, "BushLeaf", bush->GetTransform(), bushSpots[i], Ellipse({0.28f, 0.2f}),
                 GameNames::MaterialProperties::Color, look.leafColors[(i + 1) % 2]);
        // No body is attached, so a bush leaf can change colour but does not come loose and fall.
        auto* leaf = leafObj->AddComponent<TreeComponent::Leaf>();
        leaf->isBush = true;
        tree->stableLeaves.push_back(leaf);
    }

    // Tiny on purpose: Fruit::MoveCoinToUI scales the coin to 40 and then 20, giving radii of 0.48
    // and 0.24.
    auto coinMesh = Disc(0.012f);
    // The lambda holds the mesh by shared pointer, so it is still there for coins made by taps
    // long after Build has returned.
    Engine::Template coin{"Coin", [coinMesh](Engine::GameObject& obj) {
                              obj.AddComponent<Engine::MeshFilter>()->SetMesh(coinMesh);
                              obj.AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(
                                  std::make_shared<Engine::Material>("Coin", Engine::Color::FromHex(0xF5C542)));
                          }};
    auto fruitMesh = Ellipse(look.fruitRadii);
    for (const FruitSetup& f : setup.fruit) {
        // Parented to the root and not the model, so the model's pop-in does not scale the fruit.
        // Dividing the offset by `grown` makes it exact at full size: 1.8 with grown 1.5 is stored
        // as 1.2 and shows as 0.9 while the root is at half scale.
        Engine::GameObject* fruitObj =
            Part(scene, "Fruit", root->GetTransform(), f.offset / grown, fruitMesh, base, look.fruitColor);
        auto* fruit = fruitObj->AddComponent<TreeComponent::Fruit>(context);
        fruit->scaleSize = f.scaleSize;
        // The fruit needs this template before its first tap, when SplashEffect creates a coin
        // from it.
        fruit->_coinTemplate = coin;
        Engine::GameObject* shine = scene.CreateObject("CoinShine");
        shine->GetTransform().SetParent(&fruitObj->GetTransform(), false);
        Engine::ParticleEffect::Settings effectLook;
        effectLook.color = Engine::Color::FromHex(0xFFF3B0);
        effectLook.burstCount = 10;
        auto* effect = shine->AddComponent<Engine::ParticleEffect>(std::move(effectLook));
        // Kept inactive until Fruit::SplashEffect activates the object and plays the effect.
        shine->SetActive(false);
        fruit->_coinShineEffect = effect;
    }
}

}  // namespace Orvane::Maplewick
