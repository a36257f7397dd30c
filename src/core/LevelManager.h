#pragma once
// Knows the level being played, records a win and loads the next or the same level.
#include <functional>
#include <memory>
#include <string>

#include "core/LevelsInfo.h"
#include "platform/Component.h"
#include "core/StaticRegistry.h"
#include "platform/Event.h"

namespace Orvane::Maplewick {

class LevelManager : public Engine::Component {
public:
    /// The highest level number kept: a stored number outside 1..kMaxLevel is brought inside.
    static constexpr int kMaxLevel = 9999;
    /// "currentLevel" as stored, clamped to 1..kMaxLevel (a hand-edited or damaged value must
    /// neither wrap round nor be shown and saved back).
    static int StoredLevel();

    LevelManager() = default;
    /// Plays through `levels`, the level list.
    explicit LevelManager(std::shared_ptr<LevelsInfo> levels) : levelsInfo(std::move(levels)) {}

    std::string scenePrefix = "Scene";
    /// The level list; null in a scene built without one.
    const LevelsInfo* Levels() const { return levelsInfo.get(); }
    /// Raised by RestartLevel before the level is left, whoever asked for the restart.
    static inline Engine::Event<> Restarting;

    int CurrentLevel() const { return _currentLevel; }
    void OpenNextLevel();
    void RestartLevel();
    /// Stores the next level number; the in-memory level stays as it is.
    void OnLevelSuccess();
    void OnLevelFail() {}
    void OpenLevel(int levelNum);
    /// The scene name that plays a level ("" when the list is empty).
    std::string SceneNameFor(int levelNum) const;

    void Awake() override;

    // Replays and chapter ends (the level map and the chapter-complete screen).
    /// Plays a won level again: its win pays its coins but is not stored. Numbers outside the
    /// list are refused.
    bool ReplayLevel(int levelNum);
    /// A stop of the level map tapped: a won level replays, the level the run stands at opens
    /// normally, a later one is refused (false).
    bool PlayFromMap(int levelNum);
    /// The level the player's run stands at (the next one to win).
    static int ReachedLevel();
    bool IsReplaying() const { return _replaying; }
    /// True when every listed level is won; the last one is then loaded for replay.
    bool AllPlayed() const { return _allPlayed; }
    /// Called by OpenNextLevel instead of loading when the won level ends its chapter; true when
    /// it took over (the chapter-complete screen).
    std::function<bool()> onChapterEnd;
    /// What winning a chapter's last level shows: `show` returns whether it took over (the
    /// chapter end screen), otherwise the next level opens as usual.
    void OnChapterEnd(std::function<bool()> show) { onChapterEnd = std::move(show); }
    /// Opens the first level after the chapter just won; false when no chapter follows.
    bool ContinueAfterChapter();
    /// Erased progress: back to the first level.
    void StartOver();
    /// Before a level scene loads: that scene plays `levelNum` as a replay.
    static void PlayNextAsReplay(int levelNum, bool allPlayed);
    /// Plays a scene outside the list (the daily level) beside the run: at the level the run
    /// stands at, as a replay (its win pays its coins but does not move the run); a restart
    /// plays the same scene again. False when the scene cannot be loaded.
    bool PlayScene(const std::string& sceneName);
    /// The scene PlayScene loaded ("" for a level of the list or the garden).
    const std::string& PlayedScene() const { return _playedScene; }

private:
    std::shared_ptr<LevelsInfo> levelsInfo;
    void Leave();
    int _currentLevel = 1;
    bool _replaying = false;
    bool _allPlayed = false;
    std::string _playedScene;
    static inline std::string _pendingScene;
    static inline int _pendingReplay = 0;
    static inline bool _pendingAllPlayed = false;
    static inline const bool _registered =
        CoreFramework::StaticRegistry::Register("LevelManager::pendingReplay", CoreFramework::StaticScope::Process, [] {
            _pendingReplay = 0;
            _pendingAllPlayed = false;
            _pendingScene.clear();
        });
};

}  // namespace Orvane::Maplewick
