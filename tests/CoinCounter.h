/*
 * Build creates everything in the scene it is given and hands back plain pointers to the three
 * components a test looks at. The scene keeps the objects, so a CoinCounter is only good while
 * that scene lives. The level context comes from PlayedLevel, so the scene passed in should be the
 * active one.
 */
#pragma once
// The pieces of a level that fruit coins fly to: the main camera, a canvas with the coin
// counter's icon (tagged "StartCoin") in the top-right corner, and the wallet.
#include "TestHarness.h"
#include "economy/CoinManager.h"
#include "economy/CoinUI.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"

namespace Testing {

struct CoinCounter {
    CoreFramework::CoinManager* wallet = nullptr;
    CoreFramework::CoinUI* counter = nullptr;
    Engine::Image* icon = nullptr;

    static CoinCounter Build(Engine::Scene& scene) {
        CoinCounter c;
        Engine::GameObject* cam = scene.CreateObject("Main Camera");
        cam->SetTag(Engine::Camera::kMainCameraTag);
        cam->AddComponent<Engine::Camera>();
        cam->GetTransform().SetPosition({0, 0, -Engine::Camera::kUsualDistance});
        Engine::GameObject* canvas = scene.CreateObject("CoinCanvas");
        canvas->AddComponent<Engine::Canvas>();
        Engine::GameObject* icon = scene.CreateObject("CoinIcon");
        icon->SetTag("StartCoin");
        icon->GetTransform().SetParent(&canvas->GetTransform(), false);
        auto* rect = icon->AddComponent<Engine::RectTransform>();
        // Both anchors sit on the canvas's top-right corner, so the negative offset below moves
        // the icon left and down into view at any canvas size.
        rect->SetAnchors({1, 1}, {1, 1});
        rect->sizeDelta = {60, 60};
        rect->SetAnchoredPosition({-60, -60});
        c.icon = icon->AddComponent<Engine::Image>();
        c.counter = icon->AddComponent<CoreFramework::CoinUI>(Testing::PlayedLevel());
        c.wallet = scene.CreateObject("Coins")->AddComponent<CoreFramework::CoinManager>();
        // Code that reaches the wallet through the level's context finds this one.
        Testing::PlayedLevel().coins.Set(c.wallet);
        return c;
    }
};

}  // namespace Testing
