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

void LevelSceneBuilder::BuildBoot(Engine::Scene& scene, std::shared_ptr<LevelsInfo> levelsInfo, bool isDebug) {
    auto* starter = scene.CreateObject("GameStarter")->AddComponent<GameStarter>();
    starter->levelsInfo = std::move(levelsInfo);
    starter->isDebug = isDebug;
}

}  // namespace Orvane::Maplewick::Levels
