/*
 * Builds a level in code and gives tests the means to play it with simulated taps and drags. SetUp
 * only registers the scene; the objects come into being when Play loads it, which runs Build and,
 * at its end, the test's own content. The parts find one another through the scene's level
 * context, which Build fills as it goes and the static Add helpers look up again from the scene. A
 * test therefore sets its content and level list first, calls Play, and then steers with DragTip
 * or moves objects directly.
 */
#pragma once
// A small playable level scene for outcome tests: the spine plus the cameras, the coin counter
// and wallet, the pot with its water and marker, and the pool list. Tests add the soil content
// (root, pools, rocks, worms, traps) through `content` before loading.
#include <functional>
#include <memory>

#include "GameHarness.h"
#include "core/UIManager.h"
#include "economy/CoinManager.h"
#include "economy/CoinUI.h"
#include "economy/FlowerUnlockData.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraManager.h"
#include "platform/Camera.h"
#include "platform/CameraBrain.h"
#include "platform/Canvas.h"
#include "platform/Haptics.h"
#include "platform/Image.h"
#include "platform/MeshRenderer.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/VirtualCamera.h"
#include "roots/InputController.h"
#include "ui/MiniGameTutorial.h"
#include "input/InputFollower.h"
#include "input/MaxDistanceSetter.h"
#include "platform/BoxCollider.h"
#include "platform/Button.h"
#include "platform/CircleCollider.h"
#include "platform/PhysicsLayers.h"
#include "platform/ParticleEffect.h"
#include "platform/Rigidbody.h"
#include "roots/RootCreator.h"
#include "roots/RootEffectHandler.h"
#include "roots/RootPart.h"
#include "roots/RootWaterHandler.h"
#include "roots/WaterArea.h"
#include "roots/WaterAreaManager.h"
#include "roots/contacts/CoinContact.h"
#include "roots/contacts/RockContact.h"
#include "roots/contacts/SeedContact.h"
#include "roots/contacts/WormContact.h"
#include "terrain/DestructibleTerrain.h"
#include "terrain/DiggingController.h"
#include "roots/RootHead.h"
#include "terrain/RootHeadCircleClipper.h"
#include "tree/PoisonEffectHandler.h"
#include "roots/WaterIncreaser.h"
#include "tree/FlowerPotAnimationHandler.h"

namespace Testing {

// A derived fixture that overrides SetUp has to call this class's SetUp before touching info,
// because the level list is created there.
class OutcomeLevelTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Layers are process-wide state, so they are reset both before and after a test; otherwise
        // one test's layer setup could change the collisions of the next.
        Engine::PhysicsLayers::Reset();
        haptics = std::make_shared<Engine::RecordingHaptics>();
        Engine::Haptics::SetBackend(haptics);
        info = std::make_shared<Orvane::Maplewick::LevelsInfo>();
        info->levels = {{1}};
        // The lambda holds this and reads info and content only when the scene loads, so changes
        // made after SetUp but before Play still count.
        Engine::Runtime::RegisterScene("Scene1", [this](Engine::Scene& s) { Build(s); });
    }
    void TearDown() override {
        // Takes the recorder out of the global slot, so haptics played after this test do not land
        // in its recording.
        Engine::Haptics::SetBackend(nullptr);
        GameTest::TearDown();
        Engine::PhysicsLayers::Reset();
    }

    /// The context of a level scene being built.
    static CoreFramework::LevelContext& LevelOf(Engine::Scene& s) {
        // Works from inside content because Build has put the context in the scene by then.
        // Without one it throws, so a helper used on a bare scene fails at once with a clear
        // message.
        auto* level = CoreFramework::LevelContext::InScene(s);
        if (!level) throw Engine::NullReferenceError("The scene has no level context");
        return *level;
    }

    // BuildSpine has to come first: it yields the context that the components below take in their
    // constructors. The canvas and the flower pot are looked up by name rather than created here,
    // so they must exist once it returns.
    void Build(Engine::Scene& s) {
        using namespace Engine;
        using namespace Orvane::Maplewick;
        CoreFramework::LevelContext& level = *Levels::LevelSceneBuilder::BuildSpine(s, info).context;

        GameObject* main = s.CreateObject("Main Camera");
        main->SetTag(Camera::kMainCameraTag);
        main->GetTransform().SetPosition({0, 0, -14});
        main->AddComponent<Camera>();
        main->AddComponent<CameraBrain>();
        // The three cameras stand where the main camera does, so a switch between them does not
        // move the point from which ToScreen projects. The code's number goes into the object name
        // to keep the names distinct.
        for (CameraCode code : {CameraCode::Main, CameraCode::Gameplay, CameraCode::Minigame}) {
            GameObject* go = s.CreateObject("vcam" + std::to_string(static_cast<int>(code)));
            go->GetTransform().SetPosition({0, 0, -14});
            go->AddComponent<VirtualCamera>();
            go->AddComponent<CameraController>(level, code);
        }

        GameObject* canvas = Runtime::Find("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* counter = s.CreateObject("Counter");
        counter->GetTransform().SetParent(&canvas->GetTransform(), false);
        counter->AddComponent<Text>();
        counter->AddComponent<CoreFramework::CoinUI>(level);
        GameObject* icon = s.CreateObject("CoinIcon");
        icon->SetTag("StartCoin");
        icon->GetTransform().SetParent(&canvas->GetTransform(), false);
        auto* rect = icon->AddComponent<RectTransform>();
        // Both anchors sit on the canvas's upper right corner, and the negative position below
        // moves the icon 50 units inward from it on each axis.
        rect->SetAnchors({1, 1}, {1, 1});
        rect->SetSize({60, 60});
        rect->SetAnchoredPosition({-50, -50});
        auto* wallet = s.CreateObject("CoinManager")->AddComponent<CoreFramework::CoinManager>();
        level.coins.Set(wallet);
        wallet->_coinImage = icon->AddComponent<Image>();
        // The build function does nothing, so a coin made from this template gets no extra parts
        // from it.
        wallet->_coinTemplate = {"Coin", [](GameObject&) {}};

        GameObject* potObj = Runtime::Find("FlowerPot");
        potObj->GetComponent<FlowerPotAnimationHandler>()->Configure(potObj->AddComponent<MeshRenderer>());

        GameObject* water = s.CreateObject("PotWater");
        auto* increaser = water->AddComponent<WaterIncreaser>(level);
        level.water.Set(increaser);
        auto* waterRenderer = water->AddComponent<MeshRenderer>();
        // The height is set before the increaser is given the renderer, so it has 0.65 to work
        // from as soon as it can read the material.
        waterRenderer->GetMaterial().SetFloat("_Height", 0.65f);
        increaser->meshRenderer = waterRenderer;
        GameObject* line = s.CreateObject("Line");
        line->GetTransform().SetParent(&canvas->GetTransform(), false);
        line->AddComponent<RectTransform>()->SetSize({200, 4});
        increaser->_line = line->AddComponent<Image>();
        increaser->_line->raycastTarget = false;
        increaser->_line->color = Color{1, 0, 0, 1};
        increaser->_redLineTrigger = s.CreateObject("RedLineTrigger");
        increaser->_trigger = s.CreateObject("GreenTrigger");
        // Of the two triggers only this one starts inactive; the red line's stays active from the
        // start.
        increaser->_trigger->SetActive(false);

        // The soil: 14 x 18 blocks of 1 with its lower left corner at (-7, -15).
        GameObject* soil = s.CreateObject("Terrain");
        soil->GetTransform().SetPosition({-7, -15, 0});
        DestructibleTerrain::Settings grid;
        grid.material = std::make_shared<Material>("Soil");
        grid.columns = 14;
        grid.rows = 18;
        soil->AddComponent<DestructibleTerrain>(std::move(grid));

        GameObject* dig = s.CreateObject("DigArea");
        dig->SetLayer(PhysicsLayers::NameToLayer("DigArea"));
        // The box is centred on its object, so 14 x 18 around (0, -6) spans x from -7 to 7 and y
        // from -15 to 3, exactly the soil's blocks. Moving or resizing the soil means changing
        // this box as well.
        dig->GetTransform().SetPosition({0, -6, 0});
        auto* digBox = dig->AddComponent<BoxCollider>();
        digBox->SetSize({14, 18, 1});
        digBox->SetIsTrigger(true);
        level.tipClipper.Set(s.CreateObject("RootHeadCircleClipper")->AddComponent<RootHeadCircleClipper>());
        auto* steering = s.CreateObject("InputController")->AddComponent<Input::InputController>(level);
        level.steering.Set(steering);
        Input::InputController::Settings steeringSettings;
        steeringSettings.inputFollowerRadius = 0.2f;
        steeringSettings.perceptionRadius = 1.0f;
        steeringSettings.restartButton = s.CreateObject("RestartButton")->AddComponent<Button>();
        GameObject* hint = s.CreateObject("TapHint");
        hint->SetActive(false);
        steeringSettings.miniGameTutorial =
            s.CreateObject("MiniGameTutorial")->AddComponent<UI::MiniGameTutorial>(hint);
        steering->Configure(steeringSettings);
        // The context and the steering input share one tutorial object, so both act on the same
        // hint.
        level.miniGameTutorial.Set(steeringSettings.miniGameTutorial);
        level.maxDistance.Set(s.CreateObject("MaxDistanceSetter")->AddComponent<Input::MaxDistanceSetter>(level));

        // Registered before content runs, so that pools added there, which receive the same
        // context, can reach the manager through it.
        level.pools.Set(s.CreateObject("WaterAreaManager")->AddComponent<WaterAreaManager>(level));
        // The flower beside the tree, which a normal level's win grows.
        level.flowers.Set(s.CreateObject("Flowers")->AddComponent<FlowerUnlockData>(level));
        // Runs last, so content can look up or override what was built above. The check is needed
        // because calling an empty std::function throws.
        if (content) content(s);
    }

    /// A root starting at `start`: creator, digging controller, tip with a trigger circle on a
    /// body, water handler and effects.
    struct Root {
        // Plain pointers to components that live on the scene's objects. The struct owns nothing,
        // so it is of use only while that scene is loaded.
        Orvane::Maplewick::RootCreator* creator;
        Orvane::Maplewick::Digging::DiggingController* digging;
        Orvane::Maplewick::Digging::RootHead* head;
        Orvane::Maplewick::RootWaterHandler* water;
        Orvane::Maplewick::RootEffectHandler* effects;
    };
    static Root AddRoot(Engine::Scene& s, Engine::Vec3 start) {
        using namespace Engine;
        using namespace Orvane::Maplewick;
        Root r{};
        CoreFramework::LevelContext& level = LevelOf(s);
        GameObject* root = s.CreateObject("Root");
        r.creator = root->AddComponent<RootCreator>(level);
        GameObject* startPoint = s.CreateObject("StartPoint");
        // Parented first and positioned afterwards, so the start point ends up at the given
        // position whatever the parent's transform.
        startPoint->GetTransform().SetParent(&root->GetTransform());
        startPoint->GetTransform().SetPosition(start);
        r.digging = root->AddComponent<Digging::DiggingController>(level);
        r.digging->Configure({&startPoint->GetTransform(), 0.3f, 0.1f});
        r.water = root->AddComponent<RootWaterHandler>(level);
        r.effects = root->AddComponent<RootEffectHandler>(level);
        // The creator, digging, water and effects components refer to one another, so they are all
        // added before the settings that link them are handed over.
        r.effects->Configure({r.creator, 1, 0.05f});
        r.water->rootEffectHandler = r.effects;
        RootCreator::Settings settings;
        settings.digging = r.digging;
        settings.water = r.water;
        settings.thickness = KeyedCurve::Linear(0, 1, 2, 1);
        r.creator->Configure(std::move(settings));
        GameObject* tip = s.CreateObject("RootHead");
        tip->SetTag("Player");
        tip->GetTransform().SetParent(&root->GetTransform());
        tip->GetTransform().SetPosition(start);
        // Without this the body would fall under gravity between steps, and the tip would leave
        // the place where the steering or a test put it.
        tip->AddComponent<Rigidbody>()->SetGravityScale(0);
        auto* circle = tip->AddComponent<CircleCollider>();
        circle->SetRadius(0.3f);  // past the follower's 0.2, so a tip stopped at a rock touches it
        circle->SetIsTrigger(true);
        r.head = tip->AddComponent<Digging::RootHead>(level);
        r.head->Configure({r.creator, circle});
        return r;
    }
    /// A pool with its trigger on a child object tagged "Liquid" and a liquid level of 1.
    static WaterArea* AddPool(Engine::Scene& s, Orvane::Maplewick::Enums::LiquidType type, Engine::Vec3 at,
                              float radius = 0.5f) {
        using namespace Engine;
        GameObject* obj = s.CreateObject("Pool");
        obj->GetTransform().SetPosition(at);
        auto* pool = obj->AddComponent<WaterArea>(LevelOf(s));
        auto* renderer = obj->AddComponent<MeshRenderer>();
        renderer->GetMaterial().SetFloat("_Height", 1);
        GameObject* center = s.CreateObject("Center");
        // Passing false keeps the local position, which is zero for a new object, so the centre
        // lands on the pool. Keeping the world position would leave it at the scene's origin. The
        // trigger below relies on the same.
        center->GetTransform().SetParent(&obj->GetTransform(), false);
        pool->Configure({type, &center->GetTransform(), renderer});
        GameObject* trigger = s.CreateObject("PoolTrigger");
        trigger->SetTag("Liquid");
        trigger->GetTransform().SetParent(&obj->GetTransform(), false);
        auto* col = trigger->AddComponent<CircleCollider>();
        col->SetRadius(radius);
        col->SetIsTrigger(true);
        // Only poison gets bubbles. The effect is added before its handler, whose constructor
        // takes it.
        if (type == Orvane::Maplewick::Enums::LiquidType::Poison) {
            ParticleEffect::Settings bubbling;
            bubbling.loop = true;
            bubbling.playOnEnable = true;
            auto* bubbles = obj->AddComponent<ParticleEffect>(std::move(bubbling));
            obj->AddComponent<Orvane::Maplewick::Pot::PoisonEffectHandler>(bubbles);
        }
        return pool;
    }
    /// A tagged trigger circle (rock, worm, seed, coin) with the contact the level gives that
    /// kind of thing (none for other tags).
    static Engine::GameObject* AddThing(Engine::Scene& s, const std::string& tag, Engine::Vec3 at,
                                        float radius = 0.3f) {
        namespace Digging = Orvane::Maplewick::Digging;
        // The tag doubles as the object's name. Since the collider is a trigger, even an
        // "Obstacle" made here reports contact without blocking; AddRock makes the solid kind.
        Engine::GameObject* obj = s.CreateObject(tag);
        obj->SetTag(tag);
        obj->GetTransform().SetPosition(at);
        auto* col = obj->AddComponent<Engine::CircleCollider>();
        col->SetRadius(radius);
        col->SetIsTrigger(true);
        if (tag == "Obstacle") obj->AddComponent<Digging::RockContact>();
        if (tag == "Worm") obj->AddComponent<Digging::WormContact>();
        if (tag == "Seed") obj->AddComponent<Digging::SeedContact>();
        if (tag == "Coin") obj->AddComponent<Digging::CoinContact>();
        return obj;
    }

    /// A rock: a solid on the "Rock" layer, tagged "Obstacle".
    static Engine::GameObject* AddRock(Engine::Scene& s, Engine::Vec3 at, Engine::Vec2 size) {
        Engine::GameObject* obj = s.CreateObject("Rock");
        obj->SetTag("Obstacle");
        obj->SetLayer(Engine::PhysicsLayers::NameToLayer("Rock"));
        obj->GetTransform().SetPosition(at);
        // Not made a trigger, unlike the circles of AddThing, so the rock stays solid.
        obj->AddComponent<Engine::BoxCollider>()->SetSize({size.x, size.y, 1});
        obj->AddComponent<Orvane::Maplewick::Digging::RockContact>();
        return obj;
    }
    Engine::Vec2 ToScreen(Engine::Vec3 world) const {
        // Uses the main camera as it stands at the time of the call, so it needs a loaded scene.
        // The depth is dropped.
        Engine::Vec3 p = Engine::Camera::Main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    /// Drags from the root's tip through the world points at `speed` pixels per second and
    /// steps until the drag has ended.
    void DragTip(const Root& root, std::vector<Engine::Vec3> through, float speed = 200) {
        // The whole path is turned into screen points before the drag begins, so a camera that
        // moves during the drag does not bend the path to follow the world points.
        std::vector<Engine::Vec2> path{ToScreen(root.head->GetTransform().Position())};
        for (Engine::Vec3 p : through) path.push_back(ToScreen(p));
        // Drag returns the time at which the gesture ends. A path of 400 pixels at 200 per second
        // ends 2 s from now, and the loop below runs until 0.1 s after that, so the release is
        // handled too.
        double end = input->Drag(Now(), path, speed);
        while (Now() < end + 0.1) Step();
    }

    /// Loads the level and taps into digging.
    void Play() {
        Engine::Runtime::LoadSceneNow("Scene1");
        // Gives the new scene a first frame before the tap arrives. Nothing here checks that
        // digging was reached, so tests that depend on it assert the state themselves.
        Step();
        TapNow({270, 480});
        Step(2);
    }
    template <class T>
    bool In() {
        // Also true for a state derived from T, and false when there is no current state.
        return dynamic_cast<T*>(Orvane::Maplewick::GameManagement::GameManager::CurrentState()) != nullptr;
    }
    Orvane::Maplewick::ScreenCode CurrentScreen() { return Testing::PlayedLevel().ui->CurrentScreen(); }

    std::function<void(Engine::Scene&)> content;
    std::shared_ptr<Orvane::Maplewick::LevelsInfo> info;
    // Shared with the haptics backend, so a test can read here what the game played.
    std::shared_ptr<Engine::RecordingHaptics> haptics;
};

}  // namespace Testing
