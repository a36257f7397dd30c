#include "levels/HudStep.h"

#include "core/GameNames.h"
#include "core/UIElement.h"
#include "economy/CoinUI.h"
#include "game/LevelText.h"
#include "levels/HudLayout.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "ui/RestartButton.h"

namespace Orvane::Maplewick::Levels {
using namespace HudLayout;

namespace {
// The spine made the screen; the HUD stretches it over the canvas before filling it.
Engine::GameObject* Stretch(Engine::GameObject* screen) {
    screen->AddComponent<Engine::RectTransform>()->StretchToParent();
    return screen;
}
}  // namespace

HudHandles HudStep::Build(Engine::Scene& scene, const SpineHandles& spine) {
    HudHandles hud;
    Engine::GameObject* canvas = spine.canvas;
    canvas->AddComponent<Engine::Canvas>();
    LevelManager* levels = spine.levels;

    Place(scene, canvas, kLevelLabelBack);
    Place(scene, canvas, kCoinCounterBack);
    Place(scene, canvas, kLevelLabel)->AddComponent<LevelText>();
    Engine::GameObject* icon = Place(scene, canvas, kCoinIcon);
    icon->SetTag(GameNames::Tags::StartCoin);
    auto* counter = Place(scene, canvas, kCoinCounter)->AddComponent<CoreFramework::CoinUI>();
    hud.wallet = scene.CreateObject("CoinManager")->AddComponent<CoreFramework::CoinManager>();
    // Worm coins fly to the icon.
    hud.wallet->Configure({counter, icon->GetComponent<Engine::Image>()});

    Engine::GameObject* start = Stretch(spine.startScreen);
    hud.startHint = Place(scene, start, kStartHint);
    Place(scene, hud.startHint, kStartHintText);

    // Shown by the mini game once the fruit can be tapped, hidden again by the win.
    hud.miniGameHint = Place(scene, canvas, kMiniGameHint);
    Place(scene, hud.miniGameHint, kMiniGameHintText);
    hud.miniGameHint->SetActive(false);

    Engine::GameObject* play = Stretch(spine.playScreen);
    hud.restartButton = PlaceButton(scene, play, kRestartButton, [] {});
    auto* restart = hud.restartButton->GetGameObject().AddComponent<RestartButton>();
    hud.restartButton->onClick.Clear();
    hud.restartButton->onClick.Add(restart, &RestartButton::SendRestartEvent);

    Engine::GameObject* win = Stretch(spine.winScreen);
    Engine::GameObject* winCard = Place(scene, win, kWinCard);
    Place(scene, winCard, kWinTitle);
    auto* coinLine = Place(scene, winCard, kWinCoins)->AddComponent<UIElement>();
    coinLine->id = GameNames::UiIds::CoinLine;
    spine.ui->uiElements.push_back(coinLine);
    PlaceButton(scene, win, kNextLevelButton, [levels] { levels->OpenNextLevel(); });

    Engine::GameObject* fail = Stretch(spine.failScreen);
    Engine::GameObject* failCard = Place(scene, fail, kFailCard);
    Place(scene, failCard, kFailTitle);
    PlaceButton(scene, fail, kTryAgainButton, [levels] { levels->RestartLevel(); });
    return hud;
}

void HudStep::BuildProblemCard(Engine::Scene& scene, const SpineHandles& spine, const HudHandles& hud,
                               const std::vector<std::string>& problems) {
    // There is nothing to dig, so the digging hint would only mislead.
    hud.startHint->SetActive(false);
    std::string text = "This level could not be loaded:";
    for (size_t i = 0; i < problems.size() && i < 4; ++i) text += "\n" + problems[i];
    Engine::GameObject* card = Place(scene, spine.canvas, kLevelProblem);
    PlaceStretched(scene, card, "LevelProblemText", kLevelProblemText, text);
    // The player is not stuck on a level nobody can play: skipping it counts it as passed.
    LevelManager* levels = spine.levels;
    PlaceButton(scene, spine.canvas, kSkipLevelButton, [levels] {
        levels->OnLevelSuccess();
        levels->OpenNextLevel();
    });
}

}  // namespace Orvane::Maplewick::Levels
