#include "levels/LevelSceneBuilder.h"

#include "core/GameStarter.h"
#include "core/LevelManager.h"
#include "core/UIManager.h"
#include "economy/SeedManager.h"
#include "game/GameManager.h"
#include "game/camera/CameraManager.h"
#include "input/InputManager.h"
#include "platform/GameObject.h"
#include "tree/FlowerPotAnimationHandler.h"
#include "tree/TreeBuilder.h"

namespace Orvane::Maplewick::Levels {

void LevelSceneBuilder::BuildSpine(Engine::Scene& scene, std::shared_ptr<LevelsInfo> levelsInfo) {
    scene.CreateObject("GameManager")->AddComponent<GameManagement::GameManager>();
    scene.CreateObject("LevelManager")->AddComponent<LevelManager>()->levelsInfo = levelsInfo;
    scene.CreateObject("CameraManager")->AddComponent<CameraManager>();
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
}

}  // namespace Orvane::Maplewick::Levels
