#pragma once
// The objects every level scene holds: the game manager, the level manager, the camera
// manager and the rendering camera, input, the canvas with its four screens and its screen
// stack, the seed manager and the flower pot's animation handler.
#include <memory>

#include "core/LevelsInfo.h"

#include "core/LevelManager.h"
#include "core/UIManager.h"
#include "economy/SeedManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "tree/FlowerPotAnimationHandler.h"

namespace Orvane::Maplewick {
class ScreenStack;
}

namespace Orvane::Maplewick::Input {
class InputManager;
}

namespace Orvane::Maplewick::Levels {

struct SpineHandles {
    LevelManager* levels = nullptr;
    Input::InputManager* input = nullptr;
    Engine::GameObject* mainCamera = nullptr;
    Engine::GameObject* canvas = nullptr;
    UIManager* ui = nullptr;
    /// The level's screens and which of them are open; on the canvas, beside the UI manager.
    ScreenStack* screens = nullptr;
    Engine::GameObject* startScreen = nullptr;
    Engine::GameObject* playScreen = nullptr;
    Engine::GameObject* winScreen = nullptr;
    Engine::GameObject* failScreen = nullptr;
    FlowerPotAnimationHandler* flowerPot = nullptr;
    SeedManager* seeds = nullptr;
};

class SpineStep {
public:
    static SpineHandles Build(Engine::Scene& scene, std::shared_ptr<LevelsInfo> levelsInfo);
};

}  // namespace Orvane::Maplewick::Levels
