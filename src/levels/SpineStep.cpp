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
    scene.CreateObject("GameManager")->AddComponent<GameManagement::GameManager>();
    spine.levels = scene.CreateObject("LevelManager")->AddComponent<LevelManager>(std::move(levelsInfo));
    scene.CreateObject("CameraManager")->AddComponent<CameraManager>();
    // The rendering camera: the touch input converts screen points through it.
    spine.mainCamera = scene.CreateObject("Main Camera");
    spine.mainCamera->SetTag(Engine::Camera::kMainCameraTag);
    spine.mainCamera->GetTransform().SetPosition({0, 0, -Engine::Camera::kUsualDistance});
    spine.mainCamera->AddComponent<Engine::Camera>();
    spine.input = scene.CreateObject("InputManager")->AddComponent<Input::InputManager>();

    spine.canvas = scene.CreateObject("Canvas");
    spine.ui = spine.canvas->AddComponent<UIManager>();
    spine.screens = spine.canvas->AddComponent<ScreenStack>();
    const std::tuple<const char*, ScreenCode, Engine::GameObject**> panels[] = {
        {"StartScreen", ScreenCode::Start, &spine.startScreen},
        {"GamePlayScreen", ScreenCode::GamePlay, &spine.playScreen},
        {"WinScreen", ScreenCode::LevelEndWin, &spine.winScreen},
        {"FailScreen", ScreenCode::LevelEndFail, &spine.failScreen}};
    for (auto& [name, code, handle] : panels) {
        Engine::GameObject* panel = scene.CreateObject(name);
        panel->GetTransform().SetParent(&spine.canvas->GetTransform(), false);
        auto* screen = panel->AddComponent<UIScreen>(code);
        panel->SetActive(code == spine.ui->startScreen);
        spine.ui->referenceElements.push_back(screen);
        *handle = panel;
    }

    spine.seeds = scene.CreateObject("SeedManager")->AddComponent<SeedManager>();
    spine.flowerPot = scene.CreateObject("FlowerPot")->AddComponent<FlowerPotAnimationHandler>();
    return spine;
}

}  // namespace Orvane::Maplewick::Levels
