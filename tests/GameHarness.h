#pragma once
// Fixture for tests that play level scenes: the engine fixture (which also puts the game's
// registered statics back) plus the level list and scenes the tests load.
#include <memory>
#include <string>

#include "TestHarness.h"
#include "core/GameStateManagerBase.h"
#include "core/LevelsInfo.h"
#include "game/GameManager.h"
#include "levels/LevelSceneBuilder.h"
#include "platform/GameObject.h"
#include "core/ScreenStack.h"

namespace Testing {

class GameTest : public EngineTest {
protected:
    /// A level list and a registered spine-only scene for each distinct scene number.
    std::shared_ptr<Orvane::Maplewick::LevelsInfo> RegisterLevels(std::initializer_list<int> sceneNums) {
        auto info = std::make_shared<Orvane::Maplewick::LevelsInfo>();
        for (int n : sceneNums) {
            info->levels.push_back({n});
            Engine::Runtime::RegisterScene("Scene" + std::to_string(n), [info](Engine::Scene& s) {
                Orvane::Maplewick::Levels::LevelSceneBuilder::BuildSpine(s, info);
            });
        }
        Engine::Runtime::RegisterScene(
            Orvane::Maplewick::Levels::LevelSceneBuilder::kBootScene,
            [info](Engine::Scene& s) { Orvane::Maplewick::Levels::LevelSceneBuilder::BuildBoot(s, info); });
        return info;
    }
    /// The name of the panel shown over the level ("" when none).
    static std::string ShownPanel() {
        auto* screens = Testing::PlayedLevel().screens.Get();
        return screens && screens->Paused() ? screens->Top()->Root()->Name() : std::string();
    }
};

}  // namespace Testing
