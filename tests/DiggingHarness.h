/*
 * SetUp builds the whole scene in one batch and runs a single frame, so a test begins with a level
 * already underway. A test then steers with pixels from ToScreen, steps frames, and reads the
 * result through SoilArea and InSoil. Both measurements work on the terrain's own outlines, which
 * are stored in units of 1/100000 of a world unit.
 */
#pragma once
// A small digging scene: a camera looking at a block of soil behind a dig area, a rock below
// the root's start, one root (creator, digging controller, tip), the steering input and the
// camera follower. Helpers convert world points to screen pixels and measure the soil.
#include <cmath>
#include <memory>

#include "GameHarness.h"
#include "game/camera/CamFollower.h"
#include "game/camera/CameraMinimumHeightData.h"
#include "roots/InputController.h"
#include "input/InputFollower.h"
#include "input/InputManager.h"
#include "input/MaxDistanceSetter.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/KeyedCurve.h"
#include "platform/PhysicsLayers.h"
#include "roots/RootCreator.h"
#include "roots/RootPart.h"
#include "terrain/DestructibleTerrain.h"
#include "terrain/DiggingController.h"
#include "roots/RootHead.h"
#include "terrain/RootHeadCircleClipper.h"

namespace Testing {

class DiggingTest : public GameTest {
protected:
    // Soil: x -4..4, y -10..0. The rock's top face is at y = -3.5.
    static constexpr float kRockTop = -3.5f;
    static constexpr float kFloor = -2.0f;  // the camera follower's lowest height

    // The order matters: the base class resets the runtime before anything is built, the curve
    // must be filled before BuildScene copies it into the root's settings, and `level` is null
    // until BuildScene sets it.
    void SetUp() override {
        GameTest::SetUp();
        Engine::PhysicsLayers::Reset();
        curve = Engine::KeyedCurve{{0, 0.3f, 0, 0}, {1, 1, 0, 0}, {2, 1.2f, 0, 0}};
        BuildScene();
        level->flags.isMovementFree = true;
        // Movement is freed before this frame, so the components already see it on their first
        // step.
        Step();
    }
    void TearDown() override {
        GameTest::TearDown();
        Engine::PhysicsLayers::Reset();
    }

    void BuildScene() {
        using namespace Engine;
        using namespace Orvane::Maplewick;
        Runtime::BeginBatch();
        // After the reset no level context is active, so this first call creates one, with the
        // game's flow, in the active scene.
        level = &Testing::PlayedLevel();
        GameObject* cam = Runtime::CreateObject("Main Camera");
        cam->SetTag(Camera::kMainCameraTag);
        cam->GetTransform().SetPosition({0, 0, -Camera::kUsualDistance});
        camera = cam->AddComponent<Camera>();
        inputManager = Runtime::CreateObject("InputManager")->AddComponent<Input::InputManager>();
        level->input.Set(inputManager);

        GameObject* ground = Runtime::CreateObject("Terrain");
        // The terrain's position is its lower-left corner: 8 columns from x = -4 reach 4, and 10
        // rows from y = -10 reach 0. The DigArea box below covers the same rectangle, so change
        // them together.
        ground->GetTransform().SetPosition({-4, -10, 0});
        DestructibleTerrain::Settings grid;
        grid.material = std::make_shared<Material>("Soil");
        grid.columns = 8;
        grid.rows = 10;
        terrain = ground->AddComponent<DestructibleTerrain>(std::move(grid));

        Box("DigArea", {0, -5}, {8, 10}, true);
        // Centred at y = -4 and 1 high, the rock has its top at -4 + 0.5 = -3.5, which kRockTop
        // must match. It spans x from -1.5 to 1.5.
        Box("Rock", {0, -4}, {3, 1}, false);
        level->tipClipper.Set(Runtime::CreateObject("RootHeadCircleClipper")->AddComponent<RootHeadCircleClipper>());

        GameObject* rootObj = Runtime::CreateObject("Root");
        creator = rootObj->AddComponent<RootCreator>(Testing::PlayedLevel());
        digging = rootObj->AddComponent<Digging::DiggingController>(Testing::PlayedLevel());
        GameObject* start = Runtime::CreateObject("RootStart");
        start->GetTransform().SetParent(&rootObj->GetTransform());
        // The root starts half a unit below the soil's surface and 3 units straight above the
        // rock.
        start->GetTransform().SetPosition({0, -0.5f, 0});
        digging->Configure({&start->GetTransform(), 0.3f, 0.1f});
        RootCreator::Settings root;
        root.digging = digging;
        root.thickness = curve;
        creator->Configure(std::move(root));
        GameObject* tipObj = Runtime::CreateObject("RootHead");
        tipObj->GetTransform().SetParent(&rootObj->GetTransform());
        tip = tipObj->AddComponent<Digging::RootHead>(Testing::PlayedLevel());
        tip->Configure({creator, nullptr});

        controller =
            Runtime::CreateObject("InputController")->AddComponent<Input::InputController>(Testing::PlayedLevel());
        Input::InputController::Settings steering;
        steering.inputFollowerZPos = 0;
        steering.inputFollowerRadius = 0.2f;
        steering.perceptionRadius = 1.0f;
        controller->Configure(steering);
        level->steering.Set(controller);
        level->maxDistance.Set(
            Runtime::CreateObject("MaxDistanceSetter")->AddComponent<Input::MaxDistanceSetter>(Testing::PlayedLevel()));

        // The follower sits on its own object, apart from the Main Camera that `camera` and
        // ToScreen use; both start at the same position.
        GameObject* follow = Runtime::CreateObject("GameplayCamera");
        follow->GetTransform().SetPosition({0, 0, -Camera::kUsualDistance});
        camFollower = follow->AddComponent<CamFollower>(Testing::PlayedLevel());
        CamFollower::Settings following;
        following.smoothSpeed = 30;
        camFollower->Configure(following);
        GameObject* marker = Runtime::CreateObject("CameraMinimumHeight");
        marker->GetTransform().SetPosition({0, kFloor, 0});
        level->cameraFloor.Set(marker->AddComponent<CameraMinimumHeightData>());
        Runtime::EndBatch();
    }

    // `layer` is both the object's name and the physics layer it is put on.
    Engine::GameObject* Box(const char* layer, Engine::Vec2 center, Engine::Vec2 size, bool trigger) {
        Engine::GameObject* obj = Engine::Runtime::CreateObject(layer);
        obj->SetLayer(Engine::PhysicsLayers::NameToLayer(layer));
        obj->GetTransform().SetPosition({center.x, center.y, 0});
        auto* box = obj->AddComponent<Engine::BoxCollider>();
        box->SetSize({size.x, size.y, 1});
        box->SetIsTrigger(trigger);
        return obj;
    }

    // Uses the camera's view at the time of the call, so convert a point again once the camera has
    // moved.
    Engine::Vec2 ToScreen(Engine::Vec2 world) const {
        const Engine::Vec3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }

    /// Filled soil area, world units squared (outlines counter-clockwise, holes clockwise).
    double SoilArea() const {
        // Holes have negative area, so adding them takes them away. Untouched soil of 8 by 10
        // gives 80.
        double area = 0;
        for (const DestructibleBlock* block : terrain->Blocks())
            for (const auto& poly : block->Polygons()) area += SignedArea(poly);
        return area;
    }
    /// Whether a world point lies in the remaining soil (non-zero winding over all outlines).
    bool InSoil(Engine::Vec2 world) const {
        // Brings the point into the outlines' units: with an offset of (-4, -10), the world point
        // (0, -0.5) becomes (400000, 950000).
        const Engine::Vec2 offset = terrain->GetPositionOffset();
        const double x = (world.x - offset.x) * 100000.0, y = (world.y - offset.y) * 100000.0;
        int winding = 0;
        for (const DestructibleBlock* block : terrain->Blocks())
            for (const auto& poly : block->Polygons())
                for (size_t i = 0; i < poly.size(); ++i) {
                    const auto& a = poly[i];
                    const auto& b = poly[(i + 1) % poly.size()];
                    const double cross = (double(b.x) - a.x) * (y - a.y) - (x - a.x) * (double(b.y) - a.y);
                    // Counts the edges that pass to the right of the point, up as +1 and down as
                    // -1. Only one end of an edge includes its own height, so a corner shared by
                    // two edges is not counted twice and level edges are skipped. Inside a
                    // counter-clockwise square the right edge gives 1 and the left edge nothing; a
                    // clockwise hole around the point brings it back to 0.
                    if (a.y <= y && b.y > y && cross > 0) ++winding;
                    if (a.y > y && b.y <= y && cross < 0) --winding;
                }
        return winding != 0;
    }
    // Shoelace formula, positive for counter-clockwise outlines; an empty one gives 0. A square
    // one world unit wide sums to 2e10, and half of that divided by 1e10 is 1.
    static double SignedArea(const std::vector<Engine::Vec2L>& poly) {
        double a = 0;
        for (size_t i = 0; i < poly.size(); ++i) {
            const auto& p = poly[i];
            const auto& q = poly[(i + 1) % poly.size()];
            a += double(p.x) * double(q.y) - double(q.x) * double(p.y);
        }
        return a * 0.5 / (100000.0 * 100000.0);
    }

    Engine::KeyedCurve curve;
    // BuildScene fills these pointers and the runtime owns what they point at, so none may be used
    // after TearDown.
    CoreFramework::LevelContext* level = nullptr;
    Engine::Camera* camera = nullptr;
    Orvane::Maplewick::Input::InputManager* inputManager = nullptr;
    DestructibleTerrain* terrain = nullptr;
    Orvane::Maplewick::RootCreator* creator = nullptr;
    Orvane::Maplewick::Digging::DiggingController* digging = nullptr;
    Orvane::Maplewick::Digging::RootHead* tip = nullptr;
    Orvane::Maplewick::Input::InputController* controller = nullptr;
    Orvane::Maplewick::CamFollower* camFollower = nullptr;
};

}  // namespace Testing
