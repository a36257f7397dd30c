#pragma once

// Plays levels by itself through the same pointer a player uses. Each frame it looks at the
// loaded level scene and acts like a player would: taps to start, presses on the root tip,
// drags the finger along a planned route at a human speed (never running further ahead of the
// tip than the tip keeps up with), lets go when digging stops, taps the fruit in the mini game,
// and presses the next-level button on the win screen or the restart button on the fail screen
// (or, when told to take hints, the fail card's "Show me the way" once it offers it).
// An open panel over the level (the chapter-complete screen, a pause menu the window opened) is
// read and left by its continue or resume button.
// The route comes from a plan provider, normally the route planner on the level's file.

#include "levels/RoutePlanner.h"
#include "platform/InputSource.h"
#include "platform/Types.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Button;
class Camera;
}  // namespace Engine

namespace Orvane::Maplewick::Digging {
class RootHead;
}

class ItemUnlock;

namespace Orvane::Maplewick {
class LevelManager;
}

namespace Orvane::Maplewick::Levels {

class AutoPlayer : public Engine::InputSource {
public:
    enum class Phase { NoLevel, Starting, Pressing, Dragging, Released, Waiting, MiniGame, Won, Lost };

    struct Settings {
        float dragSpeed = 3.5f;            // world units per second along the route
        float maxLead = 1.0f;              // the finger waits when it is this far ahead of the tip
        float reachTolerance = 0.35f;      // a pool waypoint counts as reached this close to the tip
        float overshoot = 0.6f;            // the finger aims this far past a pool waypoint the tip has not reached
        float regrabAfter = 1.2f;          // seconds without progress before the finger lets go and presses again
        float giveUpWaypointAfter = 3.0f;  // seconds at one pool waypoint before moving on
        int maxRegrabs = 12;               // per attempt
        float tapInterval = 0.2f;          // between mini-game taps and between start taps
        float buttonFallbackDelay = 1.5f;  // after the screen should have opened: use the level manager
        float winScreenDwell = 2.0f;       // a player looks at the win screen's rewards this long
        float digPlaneZ = 0.0f;            // world z of the dig area that presses land on
        float introReadTime = 2.2f;        // an introduction card is read this long before the tap that closes it
        float tutorialWatchTime = 3.5f;    // on a tutorial level the hand is watched this long before the first drag
        bool visitShop = false;            // after each win, open the shop and unlock the next locked tree
        float shopStepTime = 0.6f;         // between presses in the shop (its panel opens in 0.3 s)
        bool takeHints = false;            // a fail card that offers the way is answered by taking it
        float hintReadTime = 2.5f;         // after the fail card opens, its offer is read this long first
    };

    // The route for a level scene, by scene name ("Scene3") and attempt (0 the first time the
    // scene is loaded, 1 after one restart of it, ...). A plan that is not found leaves the
    // level unplayed.
    using PlanProvider = std::function<RoutePlan(const std::string& sceneName, int attempt)>;

    explicit AutoPlayer(PlanProvider plans);
    AutoPlayer(PlanProvider plans, Settings settings);

    // Plans from the level files of a folder ("SceneN.json" for scene "SceneN"), each loaded and
    // planned once. With `poisonFirst`, the first attempt at a level with poison drives straight
    // into it (a losing run) and later attempts play to win.
    static PlanProvider FromLevelFolder(std::filesystem::path levelDir, bool poisonFirst = false);
    /// As above, with the first `losingAttempts` attempts at each level with poison driving into it.
    static PlanProvider FromLevelFolder(std::filesystem::path levelDir, int losingAttempts);
    // Plans from one level file, whatever the scene is called (`maplewick --level FILE`).
    static PlanProvider FromLevelFile(std::filesystem::path file);

    void Pump(double gameTime) override;

    Phase CurrentPhase() const { return _phase; }
    const RoutePlan& CurrentPlan() const { return _plan; }
    const std::string& SceneName() const { return _sceneName; }
    int Attempt() const { return _attempt; }
    int LevelsWon() const { return _won; }
    int LevelsLost() const { return _lost; }
    // How the end screens were left: by pressing their button, or through the level manager
    // because the screen showed none.
    int ButtonPresses() const { return _buttonPresses; }
    int ManagerFallbacks() const { return _managerFallbacks; }
    // Trees unlocked in the shop (with Settings::visitShop).
    int ShopUnlocks() const { return _shopUnlocks; }
    // How far the shop visit of this win screen has come (0 none yet, 4 over).
    int ShopStep() const { return _shopStep; }
    // Presses on a panel's continue or resume button.
    int PanelPresses() const { return _panelPresses; }
    // Presses on the fail card's hint button.
    int HintsTaken() const { return _hintsTaken; }
    // Fruit taps in the current scene's mini game.
    int MiniGameTaps() const { return _miniGameTaps; }
    // Finger positions in world units since the last press (the test of a drag's shape).
    const std::vector<Engine::Vec2>& FingerTrail() const { return _trail; }
    // The last thing that kept the player from going on ("" when nothing did).
    const std::string& Problem() const { return _problem; }
    // Every listed level is won: the game shows its level map with nothing new to play.
    bool OutOfLevels() const { return _outOfLevels; }
    // Real seconds since the last win, or since the player began.
    double SecondsWithoutWin() const;
    // Where the player stands, for the line that says why it stopped ("Scene12, attempt 3").
    std::string Whereabouts() const;
    const Settings& GetSettings() const { return _settings; }

private:
    // Presses on one button (or at one place) before trying another way.
    static constexpr int kMaxButtonTaps = 5;
    // Longest wait for the picture puzzle of a win (it opens after up to 3 s and takes about 6).
    static constexpr float kMaxPuzzleWait = 15;
    // The fail card opens this long after the loss.
    static constexpr float kFailCardDelay = 1;
    // Longest wait (wall-clock seconds) for the fail card's hint button while the way is found.
    static constexpr float kMaxHintWait = 5;

    void StartScene(LevelManager* manager);
    /// Reads an open introduction card and closes it with a tap; true while one is open.
    bool ReadIntroCards(float dt);
    /// Reads an open panel over the level and leaves it by its continue or resume button; true
    /// while one is open. Panels stop the game's clock, so this counts real time.
    bool HandlePanel();
    void Drive(float dt);
    void BeginDrag();
    void HandleEndScreen(bool won);
    /// One step of a visit to the shop from the win screen; true while the visit goes on.
    bool VisitShop();
    void TapMiniGame();
    Engine::Button* FindScreenButton(bool won) const;
    /// The fail screen's hint button; `offered` tells whether it stands on the card at all (it
    /// is there but not yet usable while the way is being found).
    Engine::Button* FindHintButton(bool& offered) const;
    static float WinUiDelay();
    Digging::RootHead* Tip();
    Engine::Vec2 TipPosition();
    bool ToScreen(Engine::Vec2 world, Engine::Vec2& screen) const;
    Engine::Vec2 PointAt(float s) const;
    float Project(Engine::Vec2 p, float from, float to) const;

    /// Presses the middle of a button; the release follows in the next frame.
    void PressButton(const Engine::Button& button);
    void PointerDown(Engine::Vec2 screen);
    void PointerMove(Engine::Vec2 screen);
    void PointerUp();

    static PlanProvider FromLevelFiles(std::function<std::filesystem::path(const std::string&)> fileOf,
                                       int losingAttempts);

    PlanProvider _plans;
    Settings _settings;
    double _lastTime = -1;

    // The scene being played.
    std::weak_ptr<const char> _sceneToken;
    LevelManager* _levelManager = nullptr;
    std::string _sceneName;
    std::string _lastSceneName;
    int _attempt = 0;
    RoutePlan _plan;
    std::vector<float> _arc;  // arc length at each waypoint
    Phase _phase = Phase::NoLevel;
    float _phaseTime = 0;
    float _sinceTap = 0;
    bool _endCounted = false;
    bool _endHandled = false;
    int _endTaps = 0;      // presses on the end screen's button
    int _startTaps = 0;    // taps on the start screen
    float _introTime = 0;  // seconds an introduction card has been open

    // The drag.
    Digging::RootHead* _tip = nullptr;
    std::weak_ptr<const char> _tipToken;
    // The level's intro cards, found once when the scene starts: looking them up every frame
    // would walk the whole scene.
    std::vector<std::pair<::ItemUnlock*, std::weak_ptr<const char>>> _introCards;
    float _fingerS = 0;  // arc length the finger has reached along the route
    float _tipS = 0;     // arc length the tip has reached
    size_t _stop = 0;    // next waypoint the tip must reach before the finger goes past it
    float _atStop = 0;   // seconds spent waiting at that waypoint
    float _bestTipS = 0;
    float _stuck = 0;  // seconds without progress of the tip
    int _regrabs = 0;
    Engine::Vec2 _finger{0, 0};
    std::vector<Engine::Vec2> _trail;

    bool _down = false;
    Engine::Vec2 _pointer{0, 0};
    bool _releasePending = false;

    int _won = 0;
    int _lost = 0;
    int _buttonPresses = 0;
    int _managerFallbacks = 0;
    int _panelPresses = 0;
    int _shopUnlocks = 0;
    // The shop visit of the current win screen: 0 not begun, 1 open, 2 tree picked, 3 bought,
    // 4 over.
    int _shopStep = 0;
    int _shopTree = -1;
    int _hintsTaken = 0;
    std::optional<std::chrono::steady_clock::time_point> _hintWaitSince;
    int _miniGameTaps = 0;
    double _lastRealTime = -1;
    double _lastWinTime = -1;  // real time of the last win (of the first pump before any)
    bool _outOfLevels = false;
    float _panelTime = 0;  // real seconds the open panel has been read
    std::string _problem;
};

}  // namespace Orvane::Maplewick::Levels
