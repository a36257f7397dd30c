#include "levels/HudStep.h"
#include "core/Texts.h"

#include "core/GameNames.h"
#include "economy/CoinUI.h"
#include "game/LevelText.h"
#include "core/ScreenStack.h"
#include "levels/HudLayout.h"
#include "levels/screens/FailCardScreen.h"
#include "levels/screens/WinCardScreen.h"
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
    CoreFramework::LevelContext& context = *spine.context;

    Place(scene, canvas, kLevelLabelBack);
    Place(scene, canvas, kCoinCounterBack);
    Place(scene, canvas, kLevelLabel)->AddComponent<LevelText>(context);
    Engine::GameObject* icon = Place(scene, canvas, kCoinIcon);
    icon->SetTag(GameNames::Tags::StartCoin);
    auto* counter = Place(scene, canvas, kCoinCounter)->AddComponent<CoreFramework::CoinUI>(context);
    hud.wallet = scene.CreateObject("CoinManager")->AddComponent<CoreFramework::CoinManager>();
    context.coins.Set(hud.wallet);
    // Worm coins fly to the icon.
    hud.coinIcon = icon->GetComponent<Engine::Image>();
    hud.wallet->Configure({counter, hud.coinIcon});

    Stretch(spine.startScreen);
    // On the canvas, not the start screen: a level that starts by itself leaves that screen
    // before the player has touched anything.
    hud.startHint = Place(scene, canvas, kStartHint);
    hud.startHintName = Place(scene, hud.startHint, kStartHintName)->GetComponent<Engine::Text>();
    hud.startHintText = Place(scene, hud.startHint, kStartHintText)->GetComponent<Engine::Text>();

    // Shown by the mini game once the fruit can be tapped, hidden again by the win.
    Engine::GameObject* hint = Place(scene, canvas, kMiniGameHint);
    Place(scene, hint, kMiniGameHintText);
    hint->SetActive(false);
    hud.miniGameHint = scene.CreateObject("MiniGameTutorial")->AddComponent<UI::MiniGameTutorial>(hint);
    context.miniGameTutorial.Set(hud.miniGameHint);

    Engine::GameObject* play = Stretch(spine.playScreen);
    hud.restartButton = PlaceButton(scene, play, kRestartButton, [] {});
    auto* restart = hud.restartButton->GetGameObject().AddComponent<RestartButton>(context);
    hud.restartButton->onClick.Clear();
    hud.restartButton->onClick.Add(restart, &RestartButton::SendRestartEvent);

    // The result cards are screens on the level's stack, shown by the UI manager's panels.
    auto& win = spine.screens->Add<WinCardScreen>(scene, spine.winScreen, levels, spine.ui);
    hud.winCard = win.Card();
    hud.winCoinLine = win.CoinLine();
    hud.nextLevelButton = win.NextLevelButton();
    auto& fail = spine.screens->Add<FailCardScreen>(scene, spine.failScreen, levels, spine.ui);
    hud.failCard = fail.Card();
    hud.tryAgainButton = fail.TryAgainButton();
    return hud;
}

void HudStep::BuildProblemCard(Engine::Scene& scene, const SpineHandles& spine, const HudHandles& hud,
                               const std::vector<std::string>& problems) {
    // There is nothing to dig, so the digging hint would only mislead.
    hud.startHint->SetActive(false);
    std::string text = CoreFramework::Texts::Get("problem.title");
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
