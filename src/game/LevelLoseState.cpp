#include "game/LevelLoseState.h"
#include "core/Texts.h"

#include "game/LevelReport.h"

#include "audio/SoundBank.h"
#include "core/GameNames.h"
#include "core/UIElement.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "ui/FeedBackManager.h"

#include "core/FunctionDelayUtility.h"
#include "core/LevelManager.h"
#include "core/LevelRecord.h"
#include "core/UIManager.h"
#include "game/EventManager.h"
#include "roots/Pooler.h"
#include "roots/WaterIncreaser.h"
#include "tree/FlowerPotAnimationHandler.h"
#include "tree/TreeManager.h"

namespace Orvane::Maplewick {

using Orvane::Core::Utility::FunctionDelayUtility;

std::string LevelLoseState::CauseKey(const std::string& reason) {
    if (reason == "poison") return "fail.poison";
    if (reason == "obstacle") return "fail.obstacle";
    if (reason == "plant trap") return "fail.plant_trap";
    return "fail.other";
}

std::string LevelLoseState::CauseText(const std::string& reason) {
    return CoreFramework::Texts::Get(CauseKey(reason));
}

std::string LevelLoseState::ShortCause(const std::string& reason) {
    if (reason == "poison") return " " + CoreFramework::Texts::Get("fail.short.poison");
    if (reason == "obstacle") return " " + CoreFramework::Texts::Get("fail.short.obstacle");
    if (reason == "plant trap") return " " + CoreFramework::Texts::Get("fail.short.plant_trap");
    return "";
}

void LevelLoseState::OnEnter() {
    _uiManager = &*_level.ui;
    _levelManager = &*_level.levels;
    if (auto* water = _level.water.Get()) water->HideFinishWaterElements();
    // A level without a fail card (a bare test scene) has no cause line to fill.
    for (UIElement* e : _uiManager->uiElements)
        if (e && e->IsAlive() && e->Id() == GameNames::UiIds::FailCause)
            if (auto* text = e->GetGameObject().GetComponent<Engine::Text>())
                CoreFramework::Texts::Set(*text, CauseKey(_reason));
    Pooler::HandBackAll();
    _level.flags.isMovementFree = false;
    _level.flags.isLevelFinished = true;
    // The fail card opens even when the state is replaced meanwhile, but only while the level's
    // UI is there: the call belongs to the UI manager.
    FunctionDelayUtility::CallDelayedFor(
        _uiManager,
        [ui = _uiManager](ScreenCode code) {
            ui->SetScreen(code);
            Audio::SoundBank::Play(Audio::SoundCue::Lose);
        },
        1.0f, ScreenCode::LevelEndFail);
    FunctionDelayUtility::CallDelayedFor(
        this, [this] { HandleCamera(); }, 0.5f);
    if (auto* feedback = _level.feedback.Get())
        feedback->ShowAndHideText(CoreFramework::FeedbackType::Fail, 1, ShortCause(_reason));
    GameManagement::EventManager::Instance()->SendLevelFailEvent(_levelManager->CurrentLevel());
    // Two failed attempts and the fail card offers the way.
    LevelRecord::CountFailure(_levelManager->CurrentLevel());
    LevelReport::Lost(_levelManager->CurrentLevel(), _reason);
    ReactTree();
}

void LevelLoseState::ReactTree() {
    // The tree shows what happened below: poison blackens it, a crash shakes it apart; either
    // way its leaves come loose.
    auto* tree = _level.tree.Get();
    if (!tree) return;
    if (_reason == "poison")
        tree->Poison();
    else if (!_reason.empty())
        tree->Crash();
}

void LevelLoseState::HandleCamera() {
    _level.pot->FadeIn();
}

void LevelLoseState::OnExit() {
    _level.flags.willCollapse = true;
}

}  // namespace Orvane::Maplewick
