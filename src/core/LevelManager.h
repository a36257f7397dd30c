#pragma once
// Knows the level being played, records a win and loads the next or the same level.
#include <memory>
#include <string>

#include "core/LevelsInfo.h"
#include "core/Service.h"
#include "platform/Event.h"

namespace Orvane::Maplewick {

class LevelManager : public CoreFramework::Service {
public:
    /// The highest level number kept: a stored number outside 1..kMaxLevel is brought inside.
    static constexpr int kMaxLevel = 9999;
    /// "currentLevel" as stored, clamped to 1..kMaxLevel (a hand-edited or damaged value must
    /// neither wrap round nor be shown and saved back).
    static int StoredLevel();

    std::string scenePrefix = "Scene";
    std::shared_ptr<LevelsInfo> levelsInfo;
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

private:
    void Leave();
    int _currentLevel = 1;
};

}  // namespace Orvane::Maplewick
