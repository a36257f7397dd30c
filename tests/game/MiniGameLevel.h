#pragma once
// A small level scene for the end of a level: the spine, the coin counter and a tree with a
// given number of fruit, played up to the digging state.
#include <memory>
#include <vector>

#include "CoinCounter.h"
#include "GameHarness.h"
#include "economy/FlowerUnlockData.h"
#include "game/DiggingState.h"
#include "game/EndLevelMiniGame.h"
#include "game/GameManager.h"
#include "game/MiniGameState.h"
#include "game/camera/CameraManager.h"
#include "roots/InputController.h"
#include "levels/LevelSceneBuilder.h"
#include "tree/Fruit.h"
#include "tree/TreeManager.h"
#include "ui/MiniGameTutorial.h"

namespace Testing {

class MiniGameLevelTest : public GameTest {
protected:
    using GameManager = Orvane::Maplewick::GameManagement::GameManager;
    using TreeManager = Orvane::Maplewick::GameManagement::TreeManager;
    using Fruit = Orvane::Maplewick::TreeComponent::Fruit;

    /// Loads "Scene1" with `fruit` fruit on the tree and taps into the digging state.
    void PlayLevel(int fruit, float blendDelay = 0.5f) {
        auto info = std::make_shared<Orvane::Maplewick::LevelsInfo>();
        info->levels.push_back({1});
        Engine::Runtime::RegisterScene("Scene1", [this, info, fruit, blendDelay](Engine::Scene& s) {
            Orvane::Maplewick::Levels::LevelSceneBuilder::BuildSpine(s, info);
            coins = CoinCounter::Build(s);
            Orvane::Maplewick::Levels::TreeDefinition tree;
            for (int i = 0; i < fruit; ++i) tree.fruit.push_back({{-1.0f + i, 2.5f}, 4.0f});
            Orvane::Maplewick::Levels::PotDefinition pot;
            pot.position = {0, 1};
            Orvane::Maplewick::Levels::LevelSceneBuilder::BuildTree(s, Testing::PlayedLevel(), tree, pot);
            // The flower beside the tree, which a normal level's win grows.
            Testing::PlayedLevel().flowers.Set(
                s.CreateObject("Flowers")->AddComponent<Orvane::Maplewick::FlowerUnlockData>(Testing::PlayedLevel()));
            auto* input = s.CreateObject("InputController")
                              ->AddComponent<Orvane::Maplewick::Input::InputController>(Testing::PlayedLevel());
            Testing::PlayedLevel().steering.Set(input);
            Engine::GameObject* hint = s.CreateObject("MiniGameHint");
            hint->SetActive(false);
            Orvane::Maplewick::Input::InputController::Settings steering;
            steering.miniGameTutorial =
                s.CreateObject("MiniGameTutorial")->AddComponent<Orvane::Maplewick::UI::MiniGameTutorial>(hint);
            input->Configure(steering);
            for (auto& o : s.Objects())
                if (auto* cams = o->GetComponent<Orvane::Maplewick::CameraManager>()) cams->blendDelayTime = blendDelay;
        });
        Engine::Runtime::LoadSceneNow("Scene1");
        Step();
        TapNow({270, 480});
        Step();
        ASSERT_TRUE(In<Orvane::Maplewick::GameManagement::DiggingState>());
    }

    /// What the finishing water does once the root has drunk it.
    void ReachFinishingWater(float absorbingTime) {
        GameManager::SetState(
            std::make_unique<Orvane::Maplewick::MiniGameState>(Testing::PlayedLevel(), 1, absorbingTime));
    }

    /// A tap anywhere on the screen, played through the steering input.
    void TapMiniGame() {
        TapNow({270, 700});
        Step();
    }

    template <class T>
    bool In() {
        return dynamic_cast<T*>(GameManager::CurrentState()) != nullptr;
    }
    Engine::GameObject* Hint() { return Testing::PlayedLevel().steering.Get()->MiniGameHint()->Hint(); }
    TreeManager& Tree() { return *Testing::PlayedLevel().tree.Get(); }
    Orvane::Maplewick::CameraManager& Cameras() { return *Testing::PlayedLevel().cameras; }

    CoinCounter coins;
};

}  // namespace Testing
