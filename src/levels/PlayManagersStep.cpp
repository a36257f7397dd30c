/*
 * Creates the objects that run the digging play and registers most of them in the level context,
 * through which other parts of the level reach them. Followers are added to cameras the rig step
 * has already made, and a confetti effect is set above the pot. The HUD and the camera rig must be
 * built first, because their handles are read here. Only the input controller is returned.
 */
#include "levels/PlayManagersStep.h"

#include "game/camera/CamFollower.h"
#include "game/camera/CameraMinimumHeightData.h"
#include "input/MaxDistanceSetter.h"
#include "platform/ParticleEffect.h"
#include "roots/WaterAreaManager.h"
#include "terrain/RootHeadCircleClipper.h"
#include "tree/WinConfetti.h"

namespace Orvane::Maplewick::Levels {

PlayHandles PlayManagersStep::Build(Engine::Scene& scene, CoreFramework::LevelContext& context,
                                    const LevelDefinition& level, const HudHandles& hud, const CameraRigHandles& rig) {
    PlayHandles handles;
    context.pools.Set(scene.CreateObject("WaterAreaManager")->AddComponent<WaterAreaManager>(context));
    context.tipClipper.Set(scene.CreateObject("RootHeadCircleClipper")->AddComponent<RootHeadCircleClipper>());
    handles.input = scene.CreateObject("InputController")->AddComponent<Input::InputController>(context);
    context.steering.Set(handles.input);
    Input::InputController::Settings steering;
    steering.inputFollowerZPos = 0;
    steering.restartButton = hud.restartButton;
    steering.miniGameTutorial = hud.miniGameHint;
    handles.input->Configure(steering);
    context.maxDistance.Set(scene.CreateObject("MaxDistanceSetter")->AddComponent<Input::MaxDistanceSetter>(context));

    // The camera's floor is an object in the scene: its y is the marker height, and the component
    // on it carries the offset.
    Engine::GameObject* marker = scene.CreateObject("CameraMinimumHeight");
    marker->GetTransform().SetPosition({0, level.camera.follower.minMarkerY, 0});
    context.cameraFloor.Set(marker->AddComponent<CameraMinimumHeightData>(level.camera.follower.minOffset));
    // The follower rides on the camera that follows the root.
    for (CameraController* controller : rig.cameras) {
        for (const auto& def : level.camera.cameras) {
            // Controllers and definitions are paired by code, so the two lists may differ in
            // order. The search goes on after a match, so two following definitions with one code
            // would put two followers on the same camera.
            if (def.code != controller->Code() || !def.followsRoot) continue;
            CamFollower::Settings follow;
            follow.smoothSpeed = level.camera.follower.smoothSpeed;
            // The field named maxDistance takes the level's maxHeight, the same upper limit the
            // view check clamps to.
            follow.maxDistance = level.camera.follower.maxHeight;
            controller->GetGameObject().AddComponent<CamFollower>(context)->Configure(follow);
        }
    }

    Engine::GameObject* confetti = scene.CreateObject("WinConfetti");
    // For a pot at y 1 the burst starts at y 4. At z -1 it is nearer to the camera than the roots,
    // which lie at -0.2.
    confetti->GetTransform().SetPosition({level.pot.position.x, level.pot.position.y + 3, -1});
    // The win plays it over the grown tree: bright bits in the game's colours, thrown up and falling.
    Engine::ParticleEffect::Settings burstLook;
    burstLook.burstCount = 40;
    burstLook.speed = 5;
    burstLook.gravity = 2.5f;
    burstLook.particleLifetime = 2.4f;
    burstLook.duration = 2.4f;
    burstLook.size = 0.3f;
    burstLook.palette = {Engine::Color::FromHex(0xE94F37), Engine::Color::FromHex(0xF7C948),
                         Engine::Color::FromHex(0x2ECC71), Engine::Color::FromHex(0x3FA9F5),
                         Engine::Color::FromHex(0xF49AC1)};
    // The settings are moved into the effect, so they must be complete by this line and can't be
    // reused after it.
    confetti->AddComponent<Engine::ParticleEffect>(std::move(burstLook));
    confetti->AddComponent<CoreFramework::WinConfetti>();
    return handles;
}

}  // namespace Orvane::Maplewick::Levels
