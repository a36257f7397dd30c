#include "game/LevelWinState.h"
#include "core/StoredSettings.h"
#include "core/GameNames.h"

#include "game/LevelReport.h"

#include "audio/SoundBank.h"

#include "core/FunctionDelayUtility.h"
#include "core/LevelManager.h"
#include "core/LevelRecord.h"
#include "core/UIManager.h"
#include "economy/CoinManager.h"
#include "economy/FlowerUnlockData.h"
#include "economy/SeedManager.h"
#include "ui/WinCoinLine.h"
#include "game/EventManager.h"
#include "roots/Pooler.h"
#include "roots/InputController.h"
#include "tree/WinConfetti.h"
#include "platform/Runtime.h"
#include "ui/FeedBackManager.h"
#include "ui/MiniGameTutorial.h"
#include "platform/Log.h"
#include "platform/EngineError.h"
#include "platform/GameObject.h"
#include "platform/PreferenceStore.h"
#include "platform/Text.h"

namespace Orvane::Maplewick {

void LevelWinState::OnEnter() {
    _levelManager = &*_level.levels;
    // A replay from the level map pays its coins and moves nothing else of the run.
    const bool replaying = _levelManager->IsReplaying();
    if (_level.flags.isBonusLevel) {
        _level.flags.isBonusLevel = false;
    } else if (!replaying) {
        _level.flowers->AdvanceOnWin(_level.seeds->isThirdUnlocked);
        _level.seeds->CheckSeedData();
    }
    _uiManager = &*_level.ui;
    _level.flags.isMovementFree = false;
    _level.flags.isLevelFinished = true;
    // The mini game's tap hint goes away with the win.
    if (auto* input = _level.steering.Get(); input && input->MiniGameHint())
        input->MiniGameHint()->CloseMiniGameTutorial();
    if (auto* feedback = _level.feedback.Get()) feedback->ShowAndHideText(CoreFramework::FeedbackType::Win);
    if (auto* confetti = Engine::Runtime::FindObjectOfType<CoreFramework::WinConfetti>()) confetti->Play();
    // Bound to this state: a scene load frees it and drops the call with it.
    Orvane::Core::Utility::FunctionDelayUtility::CallDelayedFor(
        this, [this] { HandleUI(); }, _uiDelay);
    // The coins go to disk before the level advance: a game killed in between must not
    // resume at the next level without the coins this one earned.
    _level.coins->SaveCoins();
    _levelManager->OnLevelSuccess();
    Pooler::HandBackAll();
    GameManagement::EventManager::Instance()->SendLevelCompleteEvent(_levelManager->CurrentLevel());
    if (const int level = _levelManager->CurrentLevel(); LevelRecord::RecordWin(level) == LevelRecord::Win::WithHint)
        GameManagement::EventManager::Instance()->SendLevelHintedWinEvent(level, LevelRecord::Hints(level));
    if (_level.flags.willCollapse && !replaying) CoreFramework::StoredSettings::CountWithoutBonusLevel();
}

void LevelWinState::HandleUI() {
    // Reported with the win screen: by then the last fruit's coin has landed in the wallet,
    // and it is saved before it is reported.
    auto& wallet = *_level.coins;
    wallet.SaveCoins();
    LevelReport::Won(_levelManager->CurrentLevel(), GameManagement::EventManager::Instance()->LevelDuration,
                     wallet.TotalCoins());
    _uiManager->SetScreen(ScreenCode::LevelEndWin);
    Audio::SoundBank::Play(Audio::SoundCue::Win);
    // The coins this level added (fruit, worms, bonus coins), counting up; the win adds none.
    UIElement* coinLabel = _uiManager->GetUIElement(GameNames::UiIds::CoinLine);
    if (!coinLabel) return;
    auto* text = coinLabel->GetGameObject().GetComponentInChildren<Engine::Text>(true);
    if (!text) throw Engine::NullReferenceError("The \"coinUI\" element has no text");
    const int coins = _level.coins->LevelCoins();
    if (auto* line = text->GetGameObject().GetComponent<UI::WinCoinLine>())
        line->CountUp(coins);
    else
        text->SetText("+" + std::to_string(coins));
}

void LevelWinState::OnExit() {
    _level.coins->SaveCoins();
    _level.flags.willCollapse = true;
}

}  // namespace Orvane::Maplewick
