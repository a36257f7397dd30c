/*
 * Moves the game between level scenes and keeps the stored run apart from replays. The methods
 * that change level call Leave before they load, and the load itself goes through SceneFader. What
 * the next scene must know travels in the static _pending fields, which the next Awake takes over
 * and clears, so they have to be set before the load. OnLevelSuccess alone moves the stored number
 * on; opening a level does not.
 */
#include "core/LevelManager.h"

#include <algorithm>

#include "core/GameStateManagerBase.h"
#include "core/SceneFader.h"
#include "platform/PreferenceStore.h"
#include "platform/Runtime.h"
#include "platform/TweenManager.h"

namespace Orvane::Maplewick {

using Orvane::Core::StateModule::Core::GameStateManagerBase;

int LevelManager::StoredLevel() {
    return std::clamp(Engine::PreferenceStore::GetInt("currentLevel", 1), 1, kMaxLevel);
}

void LevelManager::Awake() {
    _currentLevel = StoredLevel();
    // A level file tried on its own is the list's last entry, whatever the player reached.
    if (levelsInfo && levelsInfo->triedAlone && levelsInfo->Count() > 0) _currentLevel = levelsInfo->Count();
    // A pending replay overrides the number chosen above; 0 means none is waiting. It is used up
    // here, or the level after it would count as a replay too.
    if (_pendingReplay > 0) {
        _currentLevel = _pendingReplay;
        _replaying = true;
        _allPlayed = _pendingAllPlayed;
        _pendingReplay = 0;
        _pendingAllPlayed = false;
    }
    _playedScene = std::move(_pendingScene);
    // A moved-from string may still hold text, so it is emptied explicitly.
    _pendingScene.clear();
}

// The state ends first, so a tween started while it ends is killed as well.
void LevelManager::Leave() {
    if (auto* state = GameStateManagerBase::CurrentState()) GameStateManagerBase::EndState(state);
    Engine::TweenManager::Instance().KillAll(false);
}

void LevelManager::OpenNextLevel() {
    if (_replaying) {
        // A replay goes back to where the player's run stands.
        Leave();
        OpenLevel(ReachedLevel());
        return;
    }
    // The callback is asked only at a chapter's last level. When it takes over, the level has not
    // been left yet; when it returns false, the next level opens below.
    if (levelsInfo && !levelsInfo->triedAlone && levelsInfo->IsLastOfChapter(CurrentLevel()) && onChapterEnd &&
        onChapterEnd())
        return;
    Leave();
    OpenLevel(CurrentLevel() + 1);
}

void LevelManager::RestartLevel() {
    Restarting();
    if (!_playedScene.empty()) {
        const std::string scene = _playedScene;
        Leave();
        PlayScene(scene);
        return;
    }
    // Awake cleared the pending number, so a replay must be announced again, or the restarted
    // level would count for the run.
    if (_replaying) PlayNextAsReplay(CurrentLevel(), _allPlayed);
    Leave();
    OpenLevel(CurrentLevel());
}

bool LevelManager::PlayScene(const std::string& sceneName) {
    if (sceneName.empty() || !Engine::Runtime::CanBeLoaded(sceneName)) return false;
    // Awake ignores a pending number of 0 or less, so a stored 0 goes in as 1.
    PlayNextAsReplay(std::clamp(ReachedLevel(), 1, kMaxLevel), _allPlayed);
    _pendingScene = sceneName;
    Leave();
    if (SceneFader::LoadScene(sceneName)) return true;
    // Nothing was loaded, so the next level must not start as this scene's replay.
    _pendingScene.clear();
    _pendingReplay = 0;
    return false;
}

void LevelManager::OnLevelSuccess() {
    // A scene from PlayScene runs as a replay, so its win is reported before the return below.
    if (!_playedScene.empty() && levelsInfo && levelsInfo->onSceneWon) levelsInfo->onSceneWon(_playedScene);
    if (_replaying) return;
    // Winning level 12 stores 13; at 9999 the cap applies before the addition, so 9999 stays.
    Engine::PreferenceStore::SetInt("currentLevel", std::min(CurrentLevel(), kMaxLevel - 1) + 1);
}

void LevelManager::PlayNextAsReplay(int levelNum, bool allPlayed) {
    _pendingReplay = levelNum;
    _pendingAllPlayed = allPlayed;
}

bool LevelManager::ReplayLevel(int levelNum) {
    if (!levelsInfo || levelNum < 1 || (levelNum > levelsInfo->Count() && !levelsInfo->IsGenerated(levelNum)))
        return false;
    const std::string name = SceneNameFor(levelNum);
    if (name.empty() || !Engine::Runtime::CanBeLoaded(name)) return false;
    PlayNextAsReplay(levelNum, _allPlayed);
    Leave();
    return SceneFader::LoadScene(name);
}

int LevelManager::ReachedLevel() {
    return Engine::PreferenceStore::GetInt("currentLevel", 1);
}

// With 12 reached, 5 replays, 12 opens as the run's own level and 13 is refused.
bool LevelManager::PlayFromMap(int levelNum) {
    const int reached = ReachedLevel();
    if (levelNum < reached) return ReplayLevel(levelNum);
    if (levelNum != reached || !levelsInfo || (levelNum > levelsInfo->Count() && !levelsInfo->IsGenerated(levelNum)))
        return false;
    _replaying = false;
    Leave();
    OpenLevel(levelNum);
    return true;
}

bool LevelManager::ContinueAfterChapter() {
    if (!levelsInfo) return false;
    // Checked before leaving, so a refusal keeps the current level running.
    if (levelsInfo->ChapterIndexOf(CurrentLevel() + 1) < 0 && !levelsInfo->IsGenerated(CurrentLevel() + 1))
        return false;
    Leave();
    OpenLevel(CurrentLevel() + 1);
    return true;
}

// Writes no progress itself: the next Awake reads the stored number, so that must already be
// erased.
void LevelManager::StartOver() {
    _replaying = false;
    Leave();
    OpenLevel(1);
}

std::string LevelManager::SceneNameFor(int levelNum) const {
    // Asked first because EntryFor wraps round: with 20 levels listed, 21 would give the first
    // entry.
    if (levelsInfo && levelsInfo->IsGenerated(levelNum)) return levelsInfo->generatedScene(levelNum);
    const LevelData* entry = levelsInfo ? levelsInfo->EntryFor(levelNum) : nullptr;
    return entry ? scenePrefix + std::to_string(entry->sceneNum) : std::string();
}

void LevelManager::OpenLevel(int levelNum) {
    // Past the last listed level the generated levels go on where the game has them; otherwise
    // nothing new is left: the last one plays again as a replay (its level map says more levels
    // are coming) instead of the list starting over unannounced.
    if (levelsInfo && levelsInfo->Count() > 0 && levelNum > levelsInfo->Count() && !levelsInfo->IsGenerated(levelNum)) {
        // With 20 levels listed and none generated, a request for 21 plays 20 as a replay.
        levelNum = levelsInfo->Count();
        // A level tried on its own simply plays again; it has no map to show.
        PlayNextAsReplay(levelNum, !levelsInfo->triedAlone);
    }
    std::string name = SceneNameFor(levelNum);
    if (!name.empty() && Engine::Runtime::CanBeLoaded(name)) SceneFader::LoadScene(name);
}

}  // namespace Orvane::Maplewick
