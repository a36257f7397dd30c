#pragma once
// A small playable level scene for outcome tests: the spine plus the cameras, the coin counter
// and wallet, the pot with its water and marker, and the pool list. Tests add the soil content
// (root, pools, rocks, worms, traps) through `content` before loading.
#include <functional>
#include <memory>

#include "GameHarness.h"
#include "core/UIManager.h"
#include "economy/CoinManager.h"
#include "economy/CoinUI.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraManager.h"
#include "platform/Camera.h"
#include "platform/CameraBrain.h"
#include "platform/Canvas.h"
#include "platform/Haptics.h"
#include "platform/Image.h"
#include "platform/MeshRenderer.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/VirtualCamera.h"
#include "roots/WaterAreaManager.h"
#include "roots/WaterIncreaser.h"
#include "tree/FlowerPotAnimationHandler.h"

namespace Testing {

class OutcomeLevelTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        haptics = std::make_shared<Engine::RecordingHaptics>();
        Engine::Haptics::SetBackend(haptics);
        info = std::make_shared<Orvane::Maplewick::LevelsInfo>();
        info->levels = {{1}};
        Engine::Runtime::RegisterScene("Scene1", [this](Engine::Scene& s) { Build(s); });
    }
    void TearDown() override {
        Engine::Haptics::SetBackend(nullptr);
        GameTest::TearDown();
    }

    void Build(Engine::Scene& s) {
        using namespace Engine;
        using namespace Orvane::Maplewick;
        Levels::LevelSceneBuilder::BuildSpine(s, info);

        GameObject* main = s.CreateObject("Main Camera");
        main->SetTag(Camera::kMainCameraTag);
        main->GetTransform().SetPosition({0, 0, -14});
        main->AddComponent<Camera>();
        main->AddComponent<CameraBrain>();
        for (CameraCode code : {CameraCode::Main, CameraCode::Gameplay, CameraCode::Minigame}) {
            GameObject* go = s.CreateObject("vcam" + std::to_string(static_cast<int>(code)));
            go->GetTransform().SetPosition({0, 0, -14});
            go->AddComponent<VirtualCamera>();
            go->AddComponent<CameraController>()->cameraCode = code;
        }

        GameObject* canvas = Runtime::Find("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* counter = s.CreateObject("Counter");
        counter->GetTransform().SetParent(&canvas->GetTransform(), false);
        counter->AddComponent<Text>();
        counter->AddComponent<CoreFramework::CoinUI>();
        GameObject* icon = s.CreateObject("CoinIcon");
        icon->GetTransform().SetParent(&canvas->GetTransform(), false);
        auto* rect = icon->AddComponent<RectTransform>();
        rect->SetAnchors({1, 1}, {1, 1});
        rect->SetSize({60, 60});
        rect->SetAnchoredPosition({-50, -50});
        auto* wallet = s.CreateObject("CoinManager")->AddComponent<CoreFramework::CoinManager>();
        wallet->_coinImage = icon->AddComponent<Image>();
        wallet->_coinTemplate = {"Coin", [](GameObject&) {}};

        GameObject* potObj = Runtime::Find("FlowerPot");
        potObj->GetComponent<FlowerPotAnimationHandler>()->meshRenderer = potObj->AddComponent<MeshRenderer>();

        GameObject* water = s.CreateObject("PotWater");
        auto* increaser = water->AddComponent<WaterIncreaser>();
        increaser->dontDestroyOnLoad = false;
        auto* waterRenderer = water->AddComponent<MeshRenderer>();
        waterRenderer->GetMaterial().SetFloat("_Height", 0.65f);
        increaser->meshRenderer = waterRenderer;
        GameObject* line = s.CreateObject("Line");
        line->GetTransform().SetParent(&canvas->GetTransform(), false);
        line->AddComponent<RectTransform>()->SetSize({200, 4});
        increaser->_line = line->AddComponent<Image>();
        increaser->_line->raycastTarget = false;
        increaser->_line->color = Color{1, 0, 0, 1};
        increaser->_redLineTrigger = s.CreateObject("RedLineTrigger");
        increaser->_trigger = s.CreateObject("GreenTrigger");
        increaser->_trigger->SetActive(false);

        s.CreateObject("WaterAreaManager")->AddComponent<WaterAreaManager>()->dontDestroyOnLoad = false;
        if (content) content(s);
    }

    /// Loads the level and taps into digging.
    void Play() {
        Engine::Runtime::LoadSceneNow("Scene1");
        Step();
        TapNow({270, 480});
        Step(2);
    }
    template <class T>
    bool In() {
        return dynamic_cast<T*>(Orvane::Maplewick::GameManagement::GameManager::CurrentState()) != nullptr;
    }
    Orvane::Maplewick::ScreenCode CurrentScreen() {
        return CoreFramework::ServiceProvider::GetService<Orvane::Maplewick::UIManager>().CurrentScreen();
    }

    std::function<void(Engine::Scene&)> content;
    std::shared_ptr<Orvane::Maplewick::LevelsInfo> info;
    std::shared_ptr<Engine::RecordingHaptics> haptics;
};

}  // namespace Testing
