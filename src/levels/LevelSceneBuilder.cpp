#include "levels/LevelSceneBuilder.h"

#include <cmath>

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
#include "game/camera/CamFollower.h"
#include "game/camera/CameraMinimumHeightData.h"
#include "input/InputController.h"
#include "input/MaxDistanceSetter.h"
#include "levels/PotView.h"
#include "levels/SegmentStrip.h"
#include "platform/KeyedCurve.h"
#include "platform/ParticleEffect.h"
#include "platform/Rigidbody.h"
#include "roots/RootCreator.h"
#include "roots/RootEffectHandler.h"
#include "roots/RootManager.h"
#include "roots/RootPart.h"
#include "roots/RootWaterHandler.h"
#include "roots/WaterAreaManager.h"
#include "roots/WaterIncreaser.h"
#include "terrain/DiggingController.h"
#include "terrain/RootHead.h"
#include "terrain/RootHeadCircleClipper.h"
#include "tree/PlatAnimTrigger.h"
#include "tree/PoisonEffectHandler.h"
#include "tree/WinConfetti.h"
#include "core/UIElement.h"
#include "economy/CoinManager.h"
#include "economy/CoinUI.h"
#include "game/LevelText.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "game/camera/CameraController.h"
#include "levels/LevelArt.h"
#include "levels/LevelGeometry.h"
#include "platform/Camera.h"
#include "platform/CameraBrain.h"
#include "platform/Backdrop.h"
#include "platform/BoxCollider.h"
#include "platform/CircleCollider.h"
#include "platform/Material.h"
#include "platform/MeshFilter.h"
#include "platform/MeshRenderer.h"
#include "platform/PhysicsLayers.h"
#include "platform/PolygonCollider.h"
#include "platform/SceneDrawCollector.h"
#include "platform/VirtualCamera.h"
#include "roots/WaterArea.h"
#include "terrain/DestructibleTerrain.h"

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

namespace {
using Engine::Vec2;

Engine::GameObject* UiNode(Engine::Scene& scene, const std::string& name, Engine::GameObject* parent, Vec2 anchor,
                           Vec2 size, Vec2 position) {
    Engine::GameObject* obj = scene.CreateObject(name);
    obj->GetTransform().SetParent(&parent->GetTransform(), false);
    auto* rect = obj->AddComponent<Engine::RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->pivot = anchor;
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(position);
    return obj;
}

Engine::GameObject* Stretched(Engine::Scene& scene, const std::string& name, Engine::GameObject* parent) {
    Engine::GameObject* obj = scene.CreateObject(name);
    obj->GetTransform().SetParent(&parent->GetTransform(), false);
    obj->AddComponent<Engine::RectTransform>()->StretchToParent();
    return obj;
}

Engine::Text* Label(Engine::GameObject* obj, const std::string& text, float size, Engine::Color color) {
    auto* t = obj->AddComponent<Engine::Text>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    return t;
}

const Engine::Color kTextColor = Engine::Color::FromHex(0x2D3436);
const Engine::Color kPanel = Engine::Color::FromHex(0xFFFFFF, 0.92f);
const Engine::Color kPrimary = Engine::Color::FromHex(0x2ECC71);
const Engine::Color kSecondary = Engine::Color::FromHex(0x74B9FF);

// A large friendly button with a label; clicks call `action`.
Engine::Button* MakeButton(Engine::Scene& scene, const std::string& name, Engine::GameObject* parent, Vec2 anchor,
                           Vec2 size, Vec2 position, const std::string& text, Engine::Color color,
                           std::function<void()> action) {
    Engine::GameObject* obj = UiNode(scene, name, parent, anchor, size, position);
    auto* image = obj->AddComponent<Engine::Image>();
    image->color = color;
    image->cornerRadius = 16;
    auto* button = obj->AddComponent<Engine::Button>();
    button->onClick.Add(button, std::move(action));
    Engine::GameObject* label = Stretched(scene, name + " Label", obj);
    Label(label, text, 34, Engine::Color{1, 1, 1, 1});
    return button;
}
}  // namespace

void LevelSceneBuilder::BuildInterface(Engine::Scene& scene) {
    // The spine made the canvas and its four panels; the level fills them.
    Engine::GameObject* canvasObj = nullptr;
    for (auto& obj : scene.Objects())
        if (obj->GetComponent<UIManager>()) canvasObj = obj.get();
    if (!canvasObj) return;
    canvasObj->AddComponent<Engine::Canvas>();
    auto* ui = canvasObj->GetComponent<UIManager>();
    auto panelNamed = [&](const char* name) {
        for (UIScreen* screen : ui->referenceElements)
            if (screen->GetGameObject().Name() == name) {
                screen->GetGameObject().AddComponent<Engine::RectTransform>()->StretchToParent();
                return &screen->GetGameObject();
            }
        return Stretched(scene, name, canvasObj);
    };
    LevelManager* levels = nullptr;
    for (auto& obj : scene.Objects())
        if (auto* lm = obj->GetComponent<LevelManager>()) levels = lm;

    // Always on top: the level label top centre and the coin counter top right, each on a soft
    // pill so they stay readable when the camera has followed the root down into dark soil.
    auto backPill = [&](const char* name, Vec2 anchor, Vec2 size, Vec2 position) {
        auto* image = UiNode(scene, name, canvasObj, anchor, size, position)->AddComponent<Engine::Image>();
        image->color = Engine::Color::FromHex(0xFFFFFF, 0.75f);
        image->cornerRadius = size.y * 0.5f;
        image->raycastTarget = false;
    };
    backPill("LevelLabelBack", {0.5f, 1}, {180, 52}, {0, -28});
    backPill("CoinCounterBack", {1, 1}, {136, 52}, {-16, -28});
    Engine::GameObject* label = UiNode(scene, "LevelLabel", canvasObj, {0.5f, 1}, {300, 60}, {0, -24});
    Label(label, "LEVEL", 34, kTextColor);
    label->AddComponent<LevelText>();

    Engine::GameObject* icon = UiNode(scene, "CoinIcon", canvasObj, {1, 1}, {44, 44}, {-24, -32});
    icon->SetTag("StartCoin");
    auto* coinImage = icon->AddComponent<Engine::Image>();
    coinImage->color = Engine::Color::FromHex(0xF7C948);
    coinImage->cornerRadius = 22;
    coinImage->raycastTarget = false;
    Engine::GameObject* counterObj = UiNode(scene, "CoinCounter", canvasObj, {1, 1}, {120, 44}, {-76, -32});
    Label(counterObj, "0", 32, kTextColor)->alignment = Engine::TextAnchor::MiddleRight;
    auto* counter = counterObj->AddComponent<CoreFramework::CoinUI>();
    auto* wallet = scene.CreateObject("CoinManager")->AddComponent<CoreFramework::CoinManager>();
    wallet->coinUI = counter;
    wallet->_coinImage = coinImage;  // worm coins fly to the icon

    Engine::GameObject* start = panelNamed("StartScreen");
    // Under the level label, on a soft pill so it reads over sky and soil alike.
    Engine::GameObject* hint = UiNode(scene, "StartHint", start, {0.5f, 1}, {440, 70}, {0, -100});
    auto* pill = hint->AddComponent<Engine::Image>();
    pill->color = kPanel;
    pill->cornerRadius = 35;
    pill->raycastTarget = false;
    Label(UiNode(scene, "StartHintText", hint, {0.5f, 0.5f}, {404, 60}, {0, 0}), "Tap, then drag the root to the water",
          26, kTextColor);

    // Shown by the mini game once the fruit can be tapped, hidden again by the win.
    Engine::GameObject* fruitHint = UiNode(scene, "MiniGameHint", canvasObj, {0.5f, 1}, {360, 70}, {0, -100});
    auto* fruitPill = fruitHint->AddComponent<Engine::Image>();
    fruitPill->color = kPanel;
    fruitPill->cornerRadius = 35;
    fruitPill->raycastTarget = false;
    Label(UiNode(scene, "MiniGameHintText", fruitHint, {0.5f, 0.5f}, {330, 60}, {0, 0}), "Tap the fruit!", 30,
          kTextColor);
    fruitHint->SetActive(false);

    Engine::GameObject* play = panelNamed("GamePlayScreen");
    MakeButton(scene, "RestartButton", play, {0, 1}, {120, 56}, {20, -28}, "Restart", kSecondary, [levels] {
        if (levels) levels->RestartLevel();
    });

    Engine::GameObject* win = panelNamed("WinScreen");
    Engine::GameObject* winCard = UiNode(scene, "WinCard", win, {0.5f, 0.5f}, {440, 420}, {0, 40});
    auto* winBack = winCard->AddComponent<Engine::Image>();
    winBack->color = kPanel;
    winBack->cornerRadius = 16;
    Label(UiNode(scene, "WinTitle", winCard, {0.5f, 1}, {400, 80}, {0, -30}), "Level complete!", 44, kTextColor);
    Engine::GameObject* coinLine = UiNode(scene, "WinCoins", winCard, {0.5f, 0.5f}, {300, 70}, {0, 10});
    Label(coinLine, "+0", 48, Engine::Color::FromHex(0xE0A800));
    coinLine->AddComponent<UIElement>()->id = "coinUI";
    ui->uiElements.push_back(coinLine->GetComponent<UIElement>());
    MakeButton(scene, "NextLevelButton", win, {0.5f, 0}, {320, 96}, {0, 120}, "Next level", kPrimary, [levels] {
        if (levels) levels->OpenNextLevel();
    });

    Engine::GameObject* fail = panelNamed("FailScreen");
    Engine::GameObject* failCard = UiNode(scene, "FailCard", fail, {0.5f, 0.5f}, {440, 300}, {0, 40});
    auto* failBack = failCard->AddComponent<Engine::Image>();
    failBack->color = kPanel;
    failBack->cornerRadius = 16;
    Label(UiNode(scene, "FailTitle", failCard, {0.5f, 0.5f}, {400, 120}, {0, 20}), "The root didn't make it", 38,
          kTextColor);
    MakeButton(scene, "TryAgainButton", fail, {0.5f, 0}, {320, 96}, {0, 120}, "Try again", kPrimary, [levels] {
        if (levels) levels->RestartLevel();
    });
}

void LevelSceneBuilder::BuildRefusedLevel(Engine::Scene& scene, std::shared_ptr<LevelsInfo> levelsInfo,
                                          const std::vector<std::string>& problems) {
    BuildSpine(scene, std::move(levelsInfo));
    BuildInterface(scene);
    Engine::GameObject* canvas = nullptr;
    for (auto& obj : scene.Objects())
        if (obj->Name() == "Canvas") canvas = obj.get();
    if (!canvas) return;
    // There is nothing to dig, so the digging hint would only mislead.
    for (auto& obj : scene.Objects())
        if (obj->Name() == "StartHint") obj->SetActive(false);
    std::string text = "This level could not be loaded:";
    for (size_t i = 0; i < problems.size() && i < 4; ++i) text += "\n" + problems[i];
    Engine::GameObject* box = UiNode(scene, "LevelProblem", canvas, {0.5f, 0.5f}, {500, 400}, {0, 0});
    auto* back = box->AddComponent<Engine::Image>();
    back->color = kPanel;
    back->cornerRadius = 16;
    Label(Stretched(scene, "LevelProblemText", box), text, 20, kTextColor);
    // The player is not stuck on a level nobody can play: skipping it counts it as passed.
    LevelManager* levels = nullptr;
    for (auto& obj : scene.Objects())
        if (auto* lm = obj->GetComponent<LevelManager>()) levels = lm;
    MakeButton(scene, "SkipLevelButton", canvas, {0.5f, 0}, {320, 96}, {0, 120}, "Skip level", kPrimary, [levels] {
        if (!levels) return;
        levels->OnLevelSuccess();
        levels->OpenNextLevel();
    });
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

    // A title card while the starter waits, so the first seconds are not an empty sky.
    Engine::GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    Label(UiNode(scene, "Title", canvas, {0.5f, 0.5f}, {520, 110}, {0, 90}), "Maplewick", 84, kTextColor);
    Label(UiNode(scene, "Subtitle", canvas, {0.5f, 0.5f}, {520, 50}, {0, 10}), "grow a root to the water", 30,
          kTextColor);
}

}  // namespace Orvane::Maplewick::Levels

// ---- level content ------------------------------------------------------------------------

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

constexpr float kRockReach = 0.2f;

// The outline pushed outward by `d` (mitred corners, capped), for either winding.
std::vector<Vec2> Grown(const std::vector<Vec2>& poly, float d) {
    double area = 0;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        area += double(poly[j].x) * poly[i].y - double(poly[i].x) * poly[j].y;
    const float outward = area > 0 ? 1.0f : -1.0f;  // counter-clockwise: outward is to the right of each edge
    std::vector<Vec2> out;
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 prev = poly[(i + n - 1) % n], cur = poly[i], next = poly[(i + 1) % n];
        auto normal = [&](Vec2 a, Vec2 b) {
            Vec2 e = b - a;
            float len = glm::length(e);
            return len > 0 ? Vec2(e.y, -e.x) / len * outward : Vec2(0);
        };
        Vec2 m = normal(prev, cur) + normal(cur, next);
        float len = glm::length(m);
        if (len < 1e-4f) {
            out.push_back(cur);
            continue;
        }
        m /= len;
        float cosHalf = std::max(0.5f, glm::dot(m, normal(cur, next)));
        out.push_back(cur + m * (d / cosHalf));
    }
    return out;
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
    Bounds2 b{outline.front(), outline.front()};
    for (Vec2 p : outline) {
        b.lower = glm::min(b.lower, p);
        b.upper = glm::max(b.upper, p);
    }
    Vec2 size = b.upper - b.lower;
    Color body = pool.kind == LiquidKind::Water    ? LevelArt::Water()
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
    BuildInterface(scene);
    BuildCameras(scene, level);
    BuildSoil(scene, level);
    BuildPools(scene, level);
    BuildRocks(scene, level);
    BuildPickups(scene, level);
    BuildTraps(scene, level);
    BuildPot(scene, level);
    BuildPlayManagers(scene, level);
    BuildRoots(scene, level);
    BuildTree(scene, level.tree, level.pot);
}

namespace {
constexpr float kRootZ = -0.2f;

Engine::Template SegmentTemplate(const std::string& name, Color body) {
    return Engine::Template{name, [body](GameObject& obj) {
                                // A flat strip in the drawing plane, picked once the creator has turned the segment.
                                obj.AddComponent<Engine::MeshFilter>()->SetMesh(SegmentStrip::StripY());
                                obj.AddComponent<SegmentStrip>();
                                auto* renderer = obj.AddComponent<Engine::MeshRenderer>();
                                auto material = std::make_shared<Engine::Material>("Root", body);
                                material->SetColor(RootPart::kColorProperty, body);
                                renderer->SetSharedMaterial(material);
                                auto* part = obj.AddComponent<RootPart>();
                                part->meshRenderer = renderer;
                                part->graphicsObject = &obj.GetTransform();
                                part->absorbEffectColor = Color::FromHex(0x9AD8FF);
                                part->poisonEffectColor = Color::FromHex(0x7A8F3A);
                                part->maxScale = {1, 1, 1.6f};
                                obj.GetTransform().SetLocalScale(Vec3(0.2f));
                            }};
}

Engine::KeyedCurve ToCurve(const KeyedCurve& def) {
    Engine::KeyedCurve curve;
    const auto& k = def.keys;
    // Tangents from the neighbouring keys, so the taper bends smoothly through every key.
    for (size_t i = 0; i < k.size(); ++i) {
        float slope = 0;
        if (k.size() > 1) {
            const CurveKey& a = k[i == 0 ? 0 : i - 1];
            const CurveKey& b = k[i + 1 < k.size() ? i + 1 : i];
            if (b.time > a.time) slope = (b.value - a.value) / (b.time - a.time);
        }
        curve.AddKey(Engine::CurveKey{k[i].time, k[i].value, slope, slope});
    }
    auto wrap = def.wrap == CurveWrap::Loop       ? Engine::CurveWrap::Loop
                : def.wrap == CurveWrap::PingPong ? Engine::CurveWrap::PingPong
                                                  : Engine::CurveWrap::Clamp;
    curve.SetPreWrap(wrap);
    curve.SetPostWrap(wrap);
    return curve;
}
}  // namespace

void LevelSceneBuilder::BuildPlayManagers(Engine::Scene& scene, const LevelDefinition& level) {
    scene.CreateObject("WaterAreaManager")->AddComponent<WaterAreaManager>()->dontDestroyOnLoad = false;
    scene.CreateObject("RootHeadCircleClipper")->AddComponent<RootHeadCircleClipper>();
    auto* input = scene.CreateObject("InputController")->AddComponent<Input::InputController>();
    input->inputFollowerZPos = 0;
    for (auto& obj : scene.Objects())
        if (obj->Name() == "RestartButton")
            input->restartButton = obj->GetComponent<Engine::Button>();
        else if (obj->Name() == "MiniGameHint")
            input->miniGameTutorial = obj.get();
    scene.CreateObject("MaxDistanceSetter")->AddComponent<Input::MaxDistanceSetter>();

    GameObject* marker = scene.CreateObject("CameraMinimumHeight");
    marker->GetTransform().SetPosition({0, level.camera.follower.minMarkerY, 0});
    marker->AddComponent<CameraMinimumHeightData>()->offset = level.camera.follower.minOffset;
    // The follower rides on the camera that follows the root.
    for (auto& obj : scene.Objects()) {
        auto* controller = obj->GetComponent<CameraController>();
        if (!controller) continue;
        for (const auto& def : level.camera.cameras) {
            if (def.code != controller->cameraCode || !def.followsRoot) continue;
            auto* follower = obj->AddComponent<CamFollower>();
            follower->smoothSpeed = level.camera.follower.smoothSpeed;
            follower->maxDistance = level.camera.follower.maxHeight;
        }
    }

    GameObject* confetti = scene.CreateObject("WinConfetti");
    confetti->GetTransform().SetPosition({level.pot.position.x, level.pot.position.y + 3, -1});
    auto* burst = confetti->AddComponent<Engine::ParticleEffect>();
    burst->burstCount = 30;
    burst->speed = 4;
    burst->gravity = -6;
    burst->size = 0.12f;
    burst->color = Color::FromHex(0xF7C948);
    confetti->AddComponent<CoreFramework::WinConfetti>();
}

void LevelSceneBuilder::BuildTraps(Engine::Scene& scene, const LevelDefinition& level) {
    int index = 0;
    for (const auto& trap : level.plantTraps) {
        GameObject* obj = scene.CreateObject("PlantTrap " + std::to_string(++index));
        obj->GetTransform().SetPosition({trap.position.x, trap.position.y, kPickupZ});
        obj->GetTransform().SetEulerAngles({0, 0, trap.rotationDegrees});
        auto mesh = std::make_shared<Engine::Mesh>();
        const float r = trap.radius;
        LevelArt::AddPolygon(*mesh, LevelArt::Circle({0, 0}, {r * 0.8f, r * 0.55f}, 20), LevelArt::TrapInside(), 0);
        // Two jaws with teeth.
        for (float side : {-1.0f, 1.0f}) {
            std::vector<Vec2> jaw;
            for (int i = 0; i <= 8; ++i) {
                float a = 3.14159f * (static_cast<float>(i) / 8.0f);
                jaw.push_back({std::cos(a) * r * side, std::sin(a) * r * 0.5f + r * 0.3f});
            }
            for (int i = 8; i >= 0; --i) {
                float a = 3.14159f * (static_cast<float>(i) / 8.0f);
                jaw.push_back({std::cos(a) * r * 0.7f * side, std::sin(a) * r * 0.25f + r * 0.2f});
            }
            LevelArt::AddPolygon(*mesh, jaw, LevelArt::TrapJaw(), -0.001f);
            for (int t = -2; t <= 2; ++t)
                LevelArt::AddPolygon(
                    *mesh,
                    {{t * r * 0.25f - 0.05f, r * 0.3f}, {t * r * 0.25f + 0.05f, r * 0.3f}, {t * r * 0.25f, r * 0.1f}},
                    Color{1, 1, 1, 1}, -0.002f);
        }
        LevelArt::AddStroke(*mesh, {0, -r * 0.5f}, {0, -r * 1.2f}, 0.08f, LevelArt::TrapJaw(), 0.001f);
        AddMesh(obj, mesh, Color{1, 1, 1, 1}, "PlantTrap");
        auto* collider = obj->AddComponent<Engine::CircleCollider>();
        collider->SetRadius(trap.radius);
        collider->SetIsTrigger(true);
        auto* snap = obj->AddComponent<Engine::ParticleEffect>();
        snap->burstCount = 16;
        snap->color = LevelArt::TrapJaw();
        auto* trigger = obj->AddComponent<PlatAnimTrigger>();
        trigger->plantParticle = snap;
    }
}

void LevelSceneBuilder::BuildPot(Engine::Scene& scene, const LevelDefinition& level) {
    GameObject* potObj = nullptr;
    for (auto& obj : scene.Objects())
        if (obj->GetComponent<FlowerPotAnimationHandler>()) potObj = obj.get();
    if (!potObj) return;
    potObj->GetTransform().SetPosition({level.pot.position.x, level.pot.position.y, 0.05f});
    auto* potRenderer = potObj->AddComponent<Engine::MeshRenderer>();
    potRenderer->SetSharedMaterial(std::make_shared<Engine::Material>("Pot", Color::FromHex(0xFFFFFF)));
    potObj->GetComponent<FlowerPotAnimationHandler>()->meshRenderer = potRenderer;

    GameObject* water = scene.CreateObject("PotWater");
    water->GetTransform().SetParent(&potObj->GetTransform(), false);
    auto* increaser = water->AddComponent<WaterIncreaser>();
    increaser->dontDestroyOnLoad = false;
    auto* waterRenderer = water->AddComponent<Engine::MeshRenderer>();
    waterRenderer->GetMaterial().SetFloat("_Height", level.pot.startWaterLevel);
    increaser->meshRenderer = waterRenderer;

    // The marker line also shows in the HUD, under the coin counter, while the pot is faded out.
    GameObject* canvas = nullptr;
    for (auto& obj : scene.Objects())
        if (obj->GetComponent<UIManager>()) canvas = obj.get();
    Engine::Image* line = nullptr;
    if (canvas) {
        GameObject* lineObj = UiNode(scene, "PotMarker", canvas, {1, 1}, {120, 10}, {-24, -74});
        line = lineObj->AddComponent<Engine::Image>();
        line->color = Color::FromHex(0xE94F37);
        line->cornerRadius = 5;
        line->raycastTarget = false;
        increaser->_line = line;
    }
    increaser->_redLineTrigger = scene.CreateObject("RedLineTrigger");
    increaser->_trigger = scene.CreateObject("GreenLineTrigger");
    increaser->_trigger->SetActive(false);

    auto* view = potObj->AddComponent<PotView>();
    view->potRenderer = potRenderer;
    view->waterRenderer = waterRenderer;
    view->marker = line;
}

void LevelSceneBuilder::BuildRoots(Engine::Scene& scene, const LevelDefinition& level) {
    GameObject* managerObj = scene.CreateObject("Roots");
    int index = 0;
    for (const auto& def : level.roots) {
        ++index;
        GameObject* rootObj = scene.CreateObject(def.name.empty() ? "Root " + std::to_string(index) : def.name);
        rootObj->GetTransform().SetParent(&managerObj->GetTransform(), false);
        auto* creator = rootObj->AddComponent<RootCreator>();
        creator->animationCurve = ToCurve(def.thickness);
        creator->MaxDistance = def.segmentGap;
        creator->minDistance = def.segmentSpacing;
        creator->changeLayerDistanceForParts = def.reachDistance;
        creator->maxVibrationCounter = def.vibrationSegments;
        const Color body = Color::FromHex(0xE9D3A6);
        for (const auto& name : def.segmentTemplates) creator->rootTemplates.push_back(SegmentTemplate(name, body));
        if (creator->rootTemplates.empty()) creator->rootTemplates.push_back(SegmentTemplate("RootSegment", body));

        GameObject* start = scene.CreateObject("StartPoint");
        start->GetTransform().SetParent(&rootObj->GetTransform(), false);
        start->GetTransform().SetPosition({def.startPoint.x, def.startPoint.y, kRootZ});
        auto* digging = rootObj->AddComponent<Digging::DiggingController>();
        digging->rootStartPoint = &start->GetTransform();
        digging->minDistanceBetweenPoints = def.digPointMinDistance;
        digging->simplificationDistance = def.simplificationDistance;
        creator->diggingManager = digging;

        auto* water = rootObj->AddComponent<RootWaterHandler>();
        water->growStrength = def.growStrength;
        water->_totalIncreaseRatio = def.totalIncreaseRatio;
        water->_waterCountTreshold = def.waterCountThreshold;
        auto* effects = rootObj->AddComponent<RootEffectHandler>();
        effects->rootCreator = creator;
        effects->waterSpeed = def.waterSpeed;
        effects->crushStrength = def.crushStrength;
        water->rootEffectHandler = effects;
        creator->rootWaterHandler = water;

        GameObject* tip = scene.CreateObject("RootHead");
        tip->SetTag("Player");
        tip->GetTransform().SetParent(&rootObj->GetTransform(), false);
        tip->GetTransform().SetPosition({def.startPoint.x, def.startPoint.y, kRootZ});
        tip->AddComponent<Engine::Rigidbody>()->SetGravityScale(0);
        auto* circle = tip->AddComponent<Engine::CircleCollider>();
        circle->SetRadius(0.3f);
        circle->SetIsTrigger(true);
        auto* head = tip->AddComponent<Digging::RootHead>();
        head->rootCreator = creator;
        head->sphereCollider = circle;
        creator->rootHead = head;
        // The tip's highlight: a soft glow that marks the root to press on.
        auto tipMesh = std::make_shared<Engine::Mesh>();
        LevelArt::AddDisc(*tipMesh, {0, 0}, 0.24f, Color::FromHex(0xC9A46B), 0, 16);
        LevelArt::AddDisc(*tipMesh, {0, 0}, 0.17f, body, -0.001f, 16);
        AddMesh(tip, tipMesh, Color{1, 1, 1, 1}, "RootTip");
    }
    managerObj->AddComponent<RootManager>();
}

void LevelSceneBuilder::BuildCameras(Engine::Scene& scene, const LevelDefinition& level) {
    // The spine made the rendering camera; the level gives it the rig's brain.
    GameObject* main = nullptr;
    for (auto& obj : scene.Objects())
        if (obj->CompareTag(Engine::Camera::kMainCameraTag)) main = obj.get();
    if (!main) {
        main = scene.CreateObject("Main Camera");
        main->SetTag(Engine::Camera::kMainCameraTag);
        main->AddComponent<Engine::Camera>();
    }
    main->AddComponent<Engine::CameraBrain>()->SetDefaultBlendTime(level.camera.defaultBlendTime);
    for (const auto& def : level.camera.cameras) {
        GameObject* obj = scene.CreateObject("CM " + std::to_string(static_cast<int>(def.code)));
        obj->GetTransform().SetPosition(def.position);
        auto* vcam = obj->AddComponent<Engine::VirtualCamera>();
        float distance = std::max(0.5f, std::abs(def.position.z));
        vcam->SetFieldOfView(glm::degrees(2.0f * std::atan(def.viewHeight * 0.5f / distance)));
        vcam->SetPriority(def.priority);
        auto* controller = obj->AddComponent<CameraController>();
        controller->cameraCode = def.code;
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
    // Darker with depth, from the soil's top to its bottom.
    terrain->material->SetFloat(Engine::SceneDrawCollector::kGradientTopY, soil.Top());
    terrain->material->SetFloat(Engine::SceneDrawCollector::kGradientBottomY, soil.origin.y);
    terrain->material->SetColor(Engine::SceneDrawCollector::kGradientTopColor, LevelArt::Soil());
    terrain->material->SetColor(Engine::SceneDrawCollector::kGradientBottomColor, LevelArt::SoilDeep());
    terrain->gradientColor.keys = {{0.0f, LevelArt::Soil()}, {1.0f, LevelArt::SoilDeep()}};

    // Behind the soil's top the backdrop turns from sky to dark earth, so dug tunnels read as
    // tunnels rather than holes into the sky.
    GameObject* wall = scene.CreateObject("TunnelWall");
    wall->GetTransform().SetPosition({soil.origin.x + soil.Width() * 0.5f, soil.Top(), 0});
    auto* backdrop = wall->AddComponent<Engine::Backdrop>();
    backdrop->horizonY = soil.Top();
    backdrop->groundColor = Color::FromHex(0x2B1A10);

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
        const char* kind = pool.kind == LiquidKind::Water    ? "Water"
                           : pool.kind == LiquidKind::Poison ? "Poison"
                                                             : "FinishWater";
        GameObject* obj = scene.CreateObject(std::string(kind) + " Pool " + std::to_string(++index));
        Vec2 centre = LevelGeometry::Centre(pool.shape);
        obj->GetTransform().SetPosition({centre.x, centre.y, kPoolZ});
        auto outline = Local(LevelGeometry::Outline(pool.shape), centre);
        auto* renderer = AddMesh(obj, PoolMesh(pool, outline), Color{1, 1, 1, 1}, kind);
        renderer->GetMaterial().SetFloat("_Height", 1.0f);
        auto* area = obj->AddComponent<WaterArea>();
        area->liquidType = static_cast<Enums::LiquidType>(static_cast<int>(pool.kind));
        area->meshRenderer = renderer;
        if (pool.kind == LiquidKind::Poison) {
            auto* bubbles = obj->AddComponent<Engine::ParticleEffect>();
            bubbles->loop = true;
            bubbles->playOnEnable = true;
            bubbles->burstCount = 8;
            bubbles->speed = 0.6f;
            bubbles->size = 0.08f;
            bubbles->color = LevelArt::PoisonBubble();
            obj->AddComponent<Pot::PoisonEffectHandler>()->poisonVFX = bubbles;
        }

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
        // The solid outline stops the input follower 0.2 short of the face, and the tip rides up to
        // one dig spacing behind it; a slightly wider trigger lets a tip pushed into the rock
        // touch it, so the root crashes instead of silently stalling.
        GameObject* reach = scene.CreateObject("RockReach");
        reach->SetTag("Obstacle");
        reach->GetTransform().SetParent(&obj->GetTransform(), false);
        auto* trigger = reach->AddComponent<Engine::PolygonCollider>();
        trigger->SetPoints(Grown(outline, kRockReach));
        trigger->SetIsTrigger(true);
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
        GameObject* obj =
            pickup("Worm " + std::to_string(++i), "Worm", worm.position, worm.length * 0.5f, worm.rotationDegrees);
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
