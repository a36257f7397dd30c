#pragma once
// The objects every level scene holds: the level's context (on the scene's first object, so
// the scene owns it), the game manager, the level manager, the camera manager and the rendering
// camera, input, the canvas with its four screens and its screen stack, the seed manager and
// the flower pot's animation handler. The context's slots for these are filled here.
#include <memory>

#include "core/LevelContext.h"
#include "core/LevelManager.h"
#include "core/LevelsInfo.h"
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
    /// The level's services and flags: handed to everything the steps build.
    CoreFramework::LevelContext* context = nullptr;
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
