#include "game/LevelWinState.h"
#include "core/GameNames.h"

#include "game/LevelReport.h"

#include "audio/SoundBank.h"

#include "core/FunctionDelayUtility.h"
#include "core/LevelManager.h"
#include "core/ServiceProvider.h"
#include "core/UIManager.h"
#include "economy/CoinManager.h"
#include "economy/SeedManager.h"
#include "game/EventManager.h"
#include "game/GameManager.h"
#include "input/InputController.h"
#include "platform/Log.h"
#include "platform/EngineError.h"
#include "platform/GameObject.h"
#include "platform/PreferenceStore.h"
#include "platform/Text.h"

namespace Orvane::Maplewick {

using CoreFramework::ServiceProvider;
using GameManagement::GameManager;

void LevelWinState::OnEnter() {
    if (GameManager::isBonusLevel) {
        GameManager::isBonusLevel = false;
    } else {
        SeedManager::Instance()->CheckSeedData();
    }
    _uiManager = &ServiceProvider::GetService<UIManager>();
    GameManager::isMovementFree = false;
    GameManager::isLevelFinished = true;
    // The mini game's tap hint goes away with the win.
    if (auto* input = Input::InputController::Current(); input && input->miniGameTutorial)
        input->miniGameTutorial->SetActive(false);
    // Bound to this state: a scene load frees it and drops the call with it.
    Orvane::Core::Utility::FunctionDelayUtility::CallDelayedFor(
        this, [this] { HandleUI(); }, _uiDelay);
    _levelManager = &ServiceProvider::GetService<LevelManager>();
    _levelManager->OnLevelSuccess();
    GameManagement::EventManager::Instance()->SendLevelCompleteEvent(_levelManager->CurrentLevel());
    if (GameManager::WillCollapse()) GameManager::SetWithoutBonusLevelIndex(GameManager::WithoutBonusLevelIndex() + 1);
}

void LevelWinState::HandleUI() {
    // Reported with the win screen: by then the last fruit's coin has landed in the wallet.
    LevelReport::Won(_levelManager->CurrentLevel(), GameManagement::EventManager::Instance()->LevelDuration,
                     ServiceProvider::GetService<CoreFramework::CoinManager>().TotalCoins());
    _uiManager->SetScreen(ScreenCode::LevelEndWin);
    Audio::SoundBank::Play(Audio::SoundCue::Win);
    // A label only: the coins themselves came from fruit, worms and bonus coins.
    UIElement* coinLabel = _uiManager->GetUIElement(GameNames::UiIds::CoinLine);
    if (!coinLabel) return;
    auto* text = coinLabel->GetGameObject().GetComponentInChildren<Engine::Text>(true);
    if (!text) throw Engine::NullReferenceError("The \"coinUI\" element has no text");
    text->SetText("+" + std::to_string(30));
}

void LevelWinState::OnExit() {
    ServiceProvider::GetService<CoreFramework::CoinManager>().SaveCoins();
    GameManager::SetWillCollapse(true);
}

}  // namespace Orvane::Maplewick
