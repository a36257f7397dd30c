/*
 * Creates the scene's shared objects in a fixed order and records each twice over where needed: in
 * the returned handles for the later build steps, and in the context's slots for code that runs in
 * the level. The canvas carries both the UI manager and the screen stack, and the four screen
 * panels are its children.
 */
#include "levels/SpineStep.h"

#include "core/ScreenStack.h"
#include "economy/SeedManager.h"
#include "game/GameManager.h"
#include "game/camera/CameraManager.h"
#include "input/InputManager.h"
#include "platform/Camera.h"

namespace Orvane::Maplewick::Levels {

SpineHandles SpineStep::Build(Engine::Scene& scene, std::shared_ptr<LevelsInfo> levelsInfo) {
    SpineHandles spine;
    // First, so that the scene's first object is the one the app and the replays look for.
    spine.context = scene.CreateObject("Level")->AddComponent<CoreFramework::LevelContext>();
    CoreFramework::LevelContext& context = *spine.context;
    // None of the context's slots has been set at this point, so the game manager can reach the
    // other services through it only after the lines below have run.
    scene.CreateObject("GameManager")->AddComponent<GameManagement::GameManager>(context);
    spine.levels = scene.CreateObject("LevelManager")->AddComponent<LevelManager>(std::move(levelsInfo));
    context.levels.Set(spine.levels);
    context.cameras.Set(scene.CreateObject("CameraManager")->AddComponent<CameraManager>());
    // The rendering camera: the touch input converts screen points through it.
    spine.mainCamera = scene.CreateObject("Main Camera");
    spine.mainCamera->SetTag(Engine::Camera::kMainCameraTag);
    spine.mainCamera->GetTransform().SetPosition({0, 0, -Engine::Camera::kUsualDistance});
    spine.mainCamera->AddComponent<Engine::Camera>();
    spine.input = scene.CreateObject("InputManager")->AddComponent<Input::InputManager>();
    context.input.Set(spine.input);

    spine.canvas = scene.CreateObject("Canvas");
    spine.ui = spine.canvas->AddComponent<UIManager>();
    context.ui.Set(spine.ui);
    spine.screens = spine.canvas->AddComponent<ScreenStack>();
    context.screens.Set(spine.screens);
    // Each row points at the field of `spine` that receives its panel, so the loop below fills the
    // handles without a case per screen.
    const std::tuple<const char*, ScreenCode, Engine::GameObject**> panels[] = {
        {"StartScreen", ScreenCode::Start, &spine.startScreen},
        {"GamePlayScreen", ScreenCode::GamePlay, &spine.playScreen},
        {"WinScreen", ScreenCode::LevelEndWin, &spine.winScreen},
        {"FailScreen", ScreenCode::LevelEndFail, &spine.failScreen}};
    for (auto& [name, code, handle] : panels) {
        Engine::GameObject* panel = scene.CreateObject(name);
        panel->GetTransform().SetParent(&spine.canvas->GetTransform(), false);
        auto* screen = panel->AddComponent<UIScreen>(code);
        // Leaves just the UI manager's own start screen active, which is why the manager has to
        // exist before the panels.
        panel->SetActive(code == spine.ui->startScreen);
        // Inactive panels are registered too, so the manager knows all four screens from the
        // start.
        spine.ui->referenceElements.push_back(screen);
        *handle = panel;
    }

    // Added without settings here; the seed bar's step configures it once the slots and the
    // level's seed exist.
    spine.seeds = scene.CreateObject("SeedManager")->AddComponent<SeedManager>();
    context.seeds.Set(spine.seeds);
    spine.flowerPot = scene.CreateObject("FlowerPot")->AddComponent<FlowerPotAnimationHandler>();
    context.pot.Set(spine.flowerPot);
    return spine;
}

}  // namespace Orvane::Maplewick::Levels
