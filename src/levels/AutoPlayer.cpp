/*
 * Plays a level by turning a planned route into pointer events, the same kind a hand would
 * produce. Pump passes control down a fixed ladder: pending release, open panel, scene change, end
 * screens, mini game, intro cards, start taps and last the drag; a rung that has work to do
 * usually ends the frame. StartScene fetches the plan and resets the per-scene state that the
 * later rungs share. During a drag two arc lengths, one for the finger and one for the tip,
 * advance along the same waypoints, and each limits the other.
 */
#include "levels/AutoPlayer.h"

#include "core/GameStateManagerBase.h"
#include "core/LevelManager.h"
#include "core/ScreenStack.h"
#include "levels/screens/LevelMapScreen.h"
#include "core/UIScreen.h"
#include "economy/ItemUnlock.h"
#include "economy/ShopManager.h"
#include "economy/UIButtonHandler.h"
#include "core/LevelContext.h"
#include "game/LevelLoseState.h"
#include "game/LevelWinState.h"
#include "game/MiniGameState.h"
#include "levels/LevelLoader.h"
#include "roots/RootCreator.h"
#include "terrain/DiggingController.h"
#include "roots/RootHead.h"
#include "tree/Fruit.h"
#include "tree/TreeManager.h"
#include "ui/Tutorial.h"
#include "platform/Button.h"
#include "platform/GameTime.h"
#include "ui/WinScreen.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/InputState.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Transform.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cstdio>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

namespace Orvane::Maplewick::Levels {

using Engine::Vec2;
using StateManager = Orvane::Core::StateModule::Core::GameStateManagerBase;

namespace {

// Only the name is lowered, so `word` must be given in lower case: "showway" is found in
// "BtnShowWay", while "ShowWay" would match nothing.
bool NameHas(const std::string& name, const char* word) {
    std::string lower(name.size(), ' ');
    // Taking each character as unsigned char matters: a negative char passed to tolower is
    // undefined behaviour.
    std::transform(name.begin(), name.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find(word) != std::string::npos;
}

// Walks the hierarchy depth first and appends to `out` without clearing it. An inactive object, or
// one whose name starts with "Shop", cuts off its whole subtree, not just its own button.
void CollectButtons(Engine::GameObject& obj, std::vector<Engine::Button*>& out) {
    // The shop's icon leads nowhere: the player goes on through the screen's own button.
    if (!obj.ActiveInHierarchy() || obj.Name().rfind("Shop", 0) == 0) return;
    for (auto* b : obj.GetComponents<Engine::Button>())
        if (b->IsInteractable()) out.push_back(b);
    for (Engine::Transform* child : obj.GetTransform().Children()) CollectButtons(child->GetGameObject(), out);
}

}  // namespace

AutoPlayer::AutoPlayer(PlanProvider plans) : AutoPlayer(std::move(plans), Settings{}) {}

AutoPlayer::AutoPlayer(PlanProvider plans, Settings settings) : _plans(std::move(plans)), _settings(settings) {}

AutoPlayer::PlanProvider AutoPlayer::FromLevelFolder(std::filesystem::path levelDir, bool poisonFirst) {
    // The conditional yields an int and so picks the int overload; handing the bool on unchanged
    // would call this same function again without end.
    return FromLevelFolder(std::move(levelDir), poisonFirst ? 1 : 0);
}

AutoPlayer::PlanProvider AutoPlayer::FromLevelFolder(std::filesystem::path levelDir, int losingAttempts) {
    return FromLevelFiles(
        [levelDir = std::move(levelDir)](const std::string& sceneName) { return levelDir / (sceneName + ".json"); },
        losingAttempts);
}

// The scene name is ignored when choosing the file, and zero losing attempts means that no attempt
// is planned into poison.
AutoPlayer::PlanProvider AutoPlayer::FromLevelFile(std::filesystem::path file) {
    return FromLevelFiles([file = std::move(file)](const std::string&) { return file; }, 0);
}

AutoPlayer::PlanProvider AutoPlayer::FromLevelFiles(std::function<std::filesystem::path(const std::string&)> fileOf,
                                                    int losingAttempts) {
    struct Cache {
        std::map<std::string, std::optional<LevelDefinition>> levels;
        std::map<std::pair<std::string, bool>, RoutePlan> plans;
    };
    // Copies of a std::function copy its captures, so the cache sits behind a shared pointer: all
    // copies of one provider then reuse the same loaded levels and plans.
    auto cache = std::make_shared<Cache>();
    return [fileOf = std::move(fileOf), losingAttempts, cache](const std::string& sceneName, int attempt) {
        auto it = cache->levels.find(sceneName);
        if (it == cache->levels.end()) {
            const std::filesystem::path path = fileOf(sceneName);
            auto loaded = LevelLoader::FromFile(path, path.filename().string());
            if (!loaded.Ok())
                for (const auto& p : loaded.problems) Engine::Log::Warning("Autoplay: " + p.ToString());
            // The result is stored even when it holds no level, so a bad file is read and its
            // problems are logged once per scene name, not at every attempt.
            it = cache->levels.emplace(sceneName, std::move(loaded.level)).first;
        }
        if (!it->second) {
            RoutePlan none;
            none.failure = "no valid level file for " + sceneName;
            return none;
        }
        const LevelDefinition& level = *it->second;
        // With losingAttempts = 2, attempts 0 and 1 go for the poison and attempt 2 onwards plays
        // to win.
        const bool poison = attempt < losingAttempts;
        // The key holds the poison flag rather than the attempt number, so a scene needs at most
        // two plans however often it is restarted.
        auto key = std::make_pair(sceneName, poison);
        auto planned = cache->plans.find(key);
        if (planned == cache->plans.end()) {
            RoutePlan plan = RoutePlanner::PlanBest(level);
            // The losing route starts from the root that the winning plan chose. If no way into
            // poison is found, the winning plan stays, so such a level is simply played to win.
            if (poison && plan.found) {
                RoutePlan into = RoutePlanner::PlanIntoPoison(level, plan.rootIndex);
                if (into.found) plan = std::move(into);
            }
            planned = cache->plans.emplace(key, std::move(plan)).first;
        }
        return planned->second;
    };
}

// ---------------------------------------------------------------------------------------------
// Pointer

void AutoPlayer::PointerDown(Vec2 screen) {
    _pointer = screen;
    _down = true;
    Engine::InputState::PushMouseButton(0, true, screen);
}

void AutoPlayer::PointerMove(Vec2 screen) {
    _pointer = screen;
    Engine::InputState::PushMouseMove(screen);
}

// Does nothing unless the button is down, so callers need not check first. The release goes out at
// the last position that was pressed or moved to.
void AutoPlayer::PointerUp() {
    if (!_down) return;
    _down = false;
    Engine::InputState::PushMouseButton(0, false, _pointer);
}

bool AutoPlayer::ToScreen(Vec2 world, Vec2& screen) const {
    // The camera of this frame: it follows the root down, so a fixed screen path would drift.
    const Engine::Camera* camera = Engine::Camera::Main();
    // `screen` is written only on success; after a false return the caller still has its old value
    // and must not treat it as a position.
    if (!camera) return false;
    const Engine::Vec3 s = camera->WorldToScreenPoint({world.x, world.y, _settings.digPlaneZ});
    if (!std::isfinite(s.x) || !std::isfinite(s.y) || s.z <= 0) return false;
    screen = {s.x, s.y};
    return true;
}

// ---------------------------------------------------------------------------------------------
// Route geometry

Vec2 AutoPlayer::PointAt(float s) const {
    // Finds the first segment whose end lies at or beyond s and interpolates inside it. With arc
    // lengths 0, 2 and 5, s = 3 falls in the second segment at f = (3 - 2) / 3, a third of the
    // way. Values before or past the route give its first or last waypoint.
    const auto& w = _plan.waypoints;
    if (w.empty()) return {0, 0};
    if (s <= 0) return w.front();
    for (size_t k = 1; k < w.size(); ++k) {
        if (s <= _arc[k]) {
            const float len = _arc[k] - _arc[k - 1];
            const float f = len > 0 ? (s - _arc[k - 1]) / len : 1.0f;
            return w[k - 1] + (w[k] - w[k - 1]) * f;
        }
    }
    return w.back();
}

float AutoPlayer::Project(Vec2 p, float from, float to) const {
    // Finds the arc length between `from` and `to` whose point lies nearest to p. The window is
    // what tells apart two stretches of a route that pass close to each other. Ties keep the
    // earlier stretch, and with no segment in the window the answer is `from`.
    const auto& w = _plan.waypoints;
    float bestS = from;
    float bestD = std::numeric_limits<float>::infinity();
    for (size_t k = 1; k < w.size(); ++k) {
        if (_arc[k] < from || _arc[k - 1] > to) continue;
        const Vec2 a = w[k - 1];
        const Vec2 ab = w[k] - a;
        const float len2 = glm::dot(ab, ab);
        float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        float s = _arc[k - 1] + t * (_arc[k] - _arc[k - 1]);
        s = std::clamp(s, from, to);
        // The distance is measured at the clamped point. If the nearest point of a segment is at
        // 4.7 but `to` is 4, the segment competes with its point at 4, not with one the caller has
        // ruled out.
        const float d = glm::length(PointAt(s) - p);
        if (d < bestD) {
            bestD = d;
            bestS = s;
        }
    }
    return bestS;
}

// ---------------------------------------------------------------------------------------------
// Scene

Digging::RootHead* AutoPlayer::Tip() {
    // The token expires with the head, so the raw pointer is used only while its object lives.
    // Once chosen, a tip is kept until then and the search below is not repeated.
    if (_tip && !_tipToken.expired()) return _tip;
    _tip = nullptr;
    if (_plan.waypoints.empty()) return nullptr;
    // The tip of the planned root: the one nearest to the route's start among those that may
    // still move.
    float best = std::numeric_limits<float>::infinity();
    for (auto* head : Engine::Runtime::FindObjectsOfType<Digging::RootHead>()) {
        RootCreator* creator = head->GetRootCreator();
        // Only a head whose controller says it may not move is passed over; one without a creator
        // or a controller still competes.
        if (creator && creator->GetDiggingController() && !creator->GetDiggingController()->isMovementFree) continue;
        const Engine::Vec3 p = head->GetTransform().Position();
        const float d = glm::length(Vec2{p.x, p.y} - _plan.waypoints.front());
        if (d < best) {
            best = d;
            _tip = head;
        }
    }
    if (_tip) _tipToken = _tip->LifeToken();
    return _tip;
}

Vec2 AutoPlayer::TipPosition() {
    Digging::RootHead* tip = Tip();
    // Without a tip the finger's own position stands in, which StartScene has set to the route's
    // start. Code that needs a real tip must ask Tip() itself, as BeginDrag does.
    if (!tip) return _finger;
    const Engine::Vec3 p = tip->GetTransform().Position();
    return {p.x, p.y};
}

void AutoPlayer::StartScene(LevelManager* manager) {
    // A button still held from the scene before is let go first, so the new scene does not begin
    // in the middle of a drag.
    PointerUp();
    _levelManager = manager;
    _sceneToken = manager->LifeToken();
    _sceneName = Engine::Runtime::ActiveScene().Name();
    // Only an unbroken run of the same scene counts up: Scene3, Scene3, Scene4, Scene3 gives
    // attempts 0, 1, 0, 0.
    _attempt = _sceneName == _lastSceneName ? _attempt + 1 : 0;
    _lastSceneName = _sceneName;
    _plan = _plans ? _plans(_sceneName, _attempt) : RoutePlan{};
    // Running distance along the route: waypoints (0, 0), (0, -2) and (3, -2) give 0, 2 and 5.
    // PointAt, Project and Drive all index it together with the waypoints, so it has to be rebuilt
    // whenever the plan changes.
    _arc.assign(_plan.waypoints.size(), 0.0f);
    for (size_t k = 1; k < _plan.waypoints.size(); ++k)
        _arc[k] = _arc[k - 1] + glm::length(_plan.waypoints[k] - _plan.waypoints[k - 1]);
    _problem = _plan.found ? "" : "no route for " + _sceneName + ": " + _plan.failure;
    if (!_plan.found) Engine::Log::Warning("Autoplay: " + _problem);
    _phase = Phase::Starting;
    _phaseTime = 0;
    _sinceTap = 0;
    _endCounted = false;
    _endHandled = false;
    _endTaps = 0;
    _hintWaitSince.reset();
    _startTaps = 0;
    _shopStep = 0;
    _shopTree = -1;
    // The tip is chosen by its distance to the plan's first waypoint, so one picked for the old
    // plan must be dropped here.
    _tip = nullptr;
    _tipToken.reset();
    _introCards.clear();
    for (auto* card : Engine::Runtime::FindObjectsOfType<ItemUnlock>())
        _introCards.emplace_back(card, card->LifeToken());
    _fingerS = _tipS = _bestTipS = 0;
    // Waypoint 0 is where the drag starts, so the first one to reach is number 1.
    _stop = 1;
    _atStop = _stuck = 0;
    _regrabs = 0;
    _miniGameTaps = 0;
    _trail.clear();
    if (!_plan.waypoints.empty()) _finger = _plan.waypoints.front();
}

void AutoPlayer::Pump(double gameTime) {
    // A negative last time marks the first pump, which gets a step of 0. A clock that jumps back
    // also gives 0, so timers never run backwards.
    const float dt = _lastTime < 0 ? 0.0f : static_cast<float>(std::max(0.0, gameTime - _lastTime));
    _lastTime = gameTime;
    const double realTime = Engine::GameTime::UnscaledTime();
    const float realDt = _lastRealTime < 0 ? 0.0f : static_cast<float>(std::max(0.0, realTime - _lastRealTime));
    _lastRealTime = realTime;
    if (_lastWinTime < 0) _lastWinTime = realTime;
    // A tap's release goes out one frame after its press.
    if (_releasePending) {
        _releasePending = false;
        PointerUp();
        // The frame ends here so that nothing below can press again in the same frame as the
        // release.
        return;
    }
    // Added before the call and cleared after it when no panel is open, so the reading time
    // belongs to the current panel alone.
    _panelTime += realDt;
    if (HandlePanel()) return;
    _panelTime = 0;

    // The token comes from the level manager, so it expires when that manager goes. This is how a
    // restart or a new level is noticed; until another manager is found, the phase is NoLevel.
    if (_sceneToken.expired()) {
        auto* manager = Engine::Runtime::FindObjectOfType<LevelManager>();
        if (!manager) {
            PointerUp();
            _phase = Phase::NoLevel;
            return;
        }
        StartScene(manager);
    }
    _phaseTime += dt;
    _sinceTap += dt;

    auto* state = StateManager::CurrentState();
    // The end states are tested before the mini game flag, so a flag still set after the level has
    // ended cannot keep the player tapping fruit.
    if (dynamic_cast<LevelWinState*>(state)) {
        HandleEndScreen(true);
        return;
    }
    if (dynamic_cast<LevelLoseState*>(state)) {
        HandleEndScreen(false);
        return;
    }
    const CoreFramework::LevelContext* level = CoreFramework::LevelContext::Active();
    if (level && level->flags.isMiniGamePlayable) {
        TapMiniGame();
        return;
    }
    if (dynamic_cast<MiniGameState*>(state)) {
        // The camera turns to the tree; taps are not taken yet.
        PointerUp();
        _phase = Phase::Waiting;
        return;
    }
    if (ReadIntroCards(dt)) return;
    if (!level || !level->flags.isMovementFree) {
        // This releases once: in the frames after it the phase is Released, which matches neither
        // branch, and Pump just waits for movement to be free again.
        if (_phase == Phase::Dragging || _phase == Phase::Pressing) {
            // Digging stopped under the finger (finishing water, poison, a crash): let go.
            PointerUp();
            _phase = Phase::Released;
            return;
        }
        if (_phase == Phase::Starting && _plan.found && _sinceTap >= _settings.tapInterval * 2) {
            // The start screen waits for a tap; tap where the drag will begin (in the middle of
            // the screen if taps there keep missing).
            Vec2 screen;
            // Tries are counted, not taps that landed: the first five aim at the tip, the sixth
            // and later ones at the centre. A tip that cannot be projected uses up a try as well.
            const bool centre = ++_startTaps > kMaxButtonTaps;
            if (centre)
                screen = {static_cast<float>(Engine::Screen::Width()) * 0.5f,
                          static_cast<float>(Engine::Screen::Height()) * 0.5f};
            if (centre || ToScreen(TipPosition(), screen)) {
                PointerDown(screen);
                _releasePending = true;
                _sinceTap = 0;
            }
        }
        return;
    }
    if (!_plan.found) return;
    if (auto* tutorial = level->tutorial.Get();
        tutorial && !tutorial->IntroDismissed() && _phaseTime < _settings.tutorialWatchTime)
        return;  // a player watches the hand first
    // All three phases lead to a fresh press on the tip. Dragging is left as it is, so a running
    // drag goes straight on into Drive.
    if (_phase == Phase::Starting || _phase == Phase::Released || _phase == Phase::Waiting) {
        _phase = Phase::Pressing;
    }
    Drive(dt);
}

double AutoPlayer::SecondsWithoutWin() const {
    // Before the first pump there is no reference time, so the answer is 0 rather than the whole
    // running time.
    return _lastWinTime < 0 ? 0.0 : Engine::GameTime::UnscaledTime() - _lastWinTime;
}

std::string AutoPlayer::Whereabouts() const {
    if (_sceneName.empty()) return "no level was loaded";
    std::string where = fmt::format("{}, attempt {}", _sceneName, _attempt + 1);
    if (!_problem.empty()) where += ": " + _problem;
    return where;
}

void AutoPlayer::PressButton(const Engine::Button& button) {
    const Engine::Rect r = Engine::RectTransform::ScreenRectOf(button.GetGameObject());
    PointerDown((r.min + r.max) * 0.5f);
    _releasePending = true;
}

bool AutoPlayer::HandlePanel() {
    auto* level = CoreFramework::LevelContext::Active();
    auto* screens = level ? level->screens.Get() : nullptr;
    // The order of these tests matters: Top() is asked for its root only once the stack is known
    // to be paused.
    if (!screens || !screens->Paused() || !screens->Top()->Root()) return false;
    PointerUp();
    // The map shown because every listed level is won: nothing is left for the player.
    auto* map = screens->Find<LevelMapScreen>();
    LevelManager* levels = map ? map->Map()->Levels() : nullptr;
    if (screens->Top() == map && levels && levels->Levels() && levels->Levels()->Count() > 0 &&
        LevelManager::ReachedLevel() > levels->Levels()->Count())
        _outOfLevels = true;
    // The finger is already up by now, and true still tells Pump to do nothing else while the
    // panel is being read.
    if (_panelTime < _settings.winScreenDwell) return true;
    std::vector<Engine::Button*> buttons;
    CollectButtons(*screens->Top()->Root(), buttons);
    // On, or else from the last chapter's end to the map (which has no way on).
    Engine::Button* way = nullptr;
    // A continue or resume button ends the search at once. "ChapterMap" is only remembered, so it
    // is used when neither of the others exists, whatever their order on the panel.
    for (auto* b : buttons) {
        const std::string& name = b->GetGameObject().Name();
        if (NameHas(name, "continue") || NameHas(name, "resume")) {
            way = b;
            break;
        }
        if (name == "ChapterMap") way = b;
    }
    if (way) {
        PressButton(*way);
        // Starts the reading time afresh, so a panel that stays open, or another that follows it,
        // is again read before the next press.
        _panelTime = 0;
        ++_panelPresses;
    }
    // With no way on (the map after the last chapter) the player stays on the panel.
    return true;
}

bool AutoPlayer::ReadIntroCards(float dt) {
    bool open = false;
    // The token is tested first, so a card that has been destroyed is not touched.
    for (const auto& [card, life] : _introCards) open |= !life.expired() && card->IsShowing();
    if (!open) {
        _introTime = 0;
        return false;
    }
    PointerUp();
    _introTime += dt;
    _phaseTime = 0;  // the level starts for the player once the cards are closed
    // _introTime keeps running after a tap. If the cards stay open, the next press follows after
    // tapInterval (0.2 s by default), not after another full reading time.
    if (_introTime >= _settings.introReadTime && _sinceTap >= _settings.tapInterval) {
        // Any press closes the cards; press high up, away from the roots.
        PointerDown(
            {static_cast<float>(Engine::Screen::Width()) * 0.5f, static_cast<float>(Engine::Screen::Height()) * 0.9f});
        _releasePending = true;
        _sinceTap = 0;
    }
    return true;
}

void AutoPlayer::BeginDrag() {
    const Vec2 tip = TipPosition();
    Vec2 screen;
    // Without a tip, or a screen position for it, the phase stays Pressing and the next frame
    // tries again.
    if (!Tip() || !ToScreen(tip, screen)) return;
    PointerDown(screen);
    _finger = tip;
    // The finger lands on the tip, but its arc length does not fall back. After a regrab with the
    // finger at 6 and the tip at 5 it stays 6, and Drive eases the finger forward to that point.
    _fingerS = std::max(_fingerS, Project(tip, _tipS, _fingerS + _settings.maxLead));
    _stuck = 0;
    _trail.clear();
    _trail.push_back(tip);
    _phase = Phase::Dragging;
}

void AutoPlayer::Drive(float dt) {
    // The press has a frame to itself; the first move goes out one frame later.
    if (_phase == Phase::Pressing) {
        BeginDrag();
        return;
    }
    // The loop below reads waypointPools with the same index as the waypoints, so the plan has to
    // supply an entry for each of them.
    const auto& w = _plan.waypoints;
    // The tip's progress is looked for only from half a unit behind its last value to just past
    // the finger: with the tip at 4 and the finger at 5, between 3.5 and 5.01. Where the route
    // runs close to itself, the tip is thus not credited with a stretch the finger has not
    // reached. Taking the maximum keeps progress from going back.
    const Vec2 tip = TipPosition();

    // How far along the route the tip has come.
    _tipS = std::max(_tipS, Project(tip, std::max(0.0f, _tipS - 0.5f), _fingerS + 0.01f));
    // Jitter under 0.05 does not count as progress. _bestTipS stays put meanwhile, so a slow tip
    // still resets the timer once its small steps add up to more than that.
    if (_tipS > _bestTipS + 0.05f) {
        _bestTipS = _tipS;
        _stuck = 0;
    } else {
        _stuck += dt;
    }

    // Skip turning points; stop at the next pool (or the seed) the tip has to reach.
    while (_stop < w.size() && _plan.waypointPools[_stop] == RoutePlan::kTurn) ++_stop;
    // Past the last stop the limit is the end of the route. The route must not be empty here.
    const float stopS = _stop < w.size() ? _arc[_stop] : _arc.back();

    Vec2 desired;
    if (_stop < w.size() && _fingerS >= stopS - 1e-4f) {
        // The finger is at a pool: wait there until the tip has arrived.
        _atStop += dt;
        const Vec2 goal = w[_stop];
        const float gap = glm::length(goal - tip);
        // A pool is left either because the tip is close enough or because the wait has run out;
        // without the time limit, one pool out of reach would hold up the whole route.
        if (gap <= _settings.reachTolerance || _atStop >= _settings.giveUpWaypointAfter) {
            if (gap > _settings.reachTolerance)
                Engine::Log::Warning("Autoplay: the tip did not reach waypoint " + std::to_string(_stop) + " of " +
                                     _sceneName);
            ++_stop;
            _atStop = 0;
            desired = goal;
        } else {
            // The follower stops short of the finger: aim past the pool so the tip gets in.
            const Vec2 dir = gap > 1e-4f ? (goal - tip) / gap : Vec2{0, -1};
            // With the pool at (0, -5) and the tip at (0, -4.5), the gap of 0.5 exceeds the
            // default tolerance of 0.35, so the finger aims 0.6 further down, at (0, -5.6).
            desired = goal + dir * _settings.overshoot;
        }
    } else {
        // Move on at drag speed, but never further ahead of the tip than it keeps up with. The
        // lead is measured straight (the follower cuts corners) and along the route (so that a
        // hairpin does not let the finger run far ahead).
        const float next = std::min({_fingerS + _settings.dragSpeed * dt, _tipS + 2.0f * _settings.maxLead, stopS});
        // If the candidate point is too far from the tip, _fingerS keeps its value and the finger
        // waits. At the default speed a frame of 0.02 s proposes a step of 3.5 * 0.02 = 0.07.
        if (glm::length(PointAt(next) - tip) <= _settings.maxLead) _fingerS = next;
        desired = PointAt(_fingerS);
    }

    // A finger moves smoothly, even when the aim jumps.
    const float maxStep = _settings.dragSpeed * 2.0f * std::max(dt, 1e-3f);
    const Vec2 delta = desired - _finger;
    const float len = glm::length(delta);
    // At the default speed and dt = 0.02 the step limit is 0.14, so a jump of 0.6 is spread over
    // five frames. The floor on dt keeps the limit above zero even when no game time has passed.
    _finger = len > maxStep ? _finger + delta * (maxStep / len) : desired;

    // The count runs per scene. Once it is used up, the drag goes on without further regrabs.
    if (_stuck >= _settings.regrabAfter && _regrabs < _settings.maxRegrabs) {
        // The drag has come loose (the finger ran away from the tip, or a press missed): let go
        // and press on the tip again.
        ++_regrabs;
        _stuck = 0;
        Engine::Log::Warning("Autoplay: the drag came loose in " + _sceneName + ", pressing on the tip again");
        PointerUp();
        // The press follows in the next frame, after this release has gone out.
        _phase = Phase::Pressing;
        return;
    }

    Vec2 screen;
    // A failed projection skips only the move event; the finger's world position and the trail
    // carry on.
    if (ToScreen(_finger, screen)) PointerMove(screen);
    _trail.push_back(_finger);
}

void AutoPlayer::TapMiniGame() {
    // The first frame only lifts the finger and restarts the tap timer, so the first fruit is
    // tapped after a full interval.
    if (_phase != Phase::MiniGame) {
        PointerUp();
        _phase = Phase::MiniGame;
        _sinceTap = 0;
        return;
    }
    if (_sinceTap < _settings.tapInterval) return;
    auto* level = CoreFramework::LevelContext::Active();
    auto* tree = level ? level->tree.Get() : nullptr;
    if (!tree || tree->fruitList.empty()) return;
    // Tap the fruit the mini game takes next.
    const Engine::Vec3 p = tree->fruitList.front()->GetTransform().Position();
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    // The fruit's own depth is used here; ToScreen would place the point on the dig plane and
    // could miss the fruit.
    const Engine::Vec3 s = camera->WorldToScreenPoint(p);
    if (!std::isfinite(s.x) || !std::isfinite(s.y)) return;
    PointerDown({s.x, s.y});
    _releasePending = true;
    _sinceTap = 0;
    ++_miniGameTaps;
}

float AutoPlayer::WinUiDelay() {
    auto* w = dynamic_cast<LevelWinState*>(StateManager::CurrentState());
    // One second stands in when the current state is not a win.
    return w ? w->UIDelay() : 1.0f;
}

Engine::Button* AutoPlayer::FindHintButton(bool& offered) const {
    offered = false;
    for (auto* screen : Engine::Runtime::FindObjectsOfType<UIScreen>()) {
        if (screen->Code() != ScreenCode::LevelEndFail || !screen->GetGameObject().ActiveInHierarchy()) continue;
        // The buttons are read directly, not through CollectButtons, because that drops those not
        // yet interactable, and such a button is exactly what `offered` has to report.
        for (auto* b : screen->GetGameObject().GetComponentsInChildren<Engine::Button>(false)) {
            if (!NameHas(b->GetGameObject().Name(), "showway")) continue;
            offered = true;
            if (b->IsInteractable()) return b;
        }
    }
    return nullptr;
}

Engine::Button* AutoPlayer::FindScreenButton(bool won) const {
    const ScreenCode code = won ? ScreenCode::LevelEndWin : ScreenCode::LevelEndFail;
    for (auto* screen : Engine::Runtime::FindObjectsOfType<UIScreen>()) {
        if (screen->Code() != code || !screen->GetGameObject().ActiveInHierarchy()) continue;
        std::vector<Engine::Button*> buttons;
        CollectButtons(screen->GetGameObject(), buttons);
        for (auto* b : buttons) {
            const std::string& name = b->GetGameObject().Name();
            if (won ? NameHas(name, "next")
                    : NameHas(name, "restart") || NameHas(name, "tryagain") || NameHas(name, "retry"))
                return b;
        }
        // A lone button is taken whatever its name. With several and no match the search moves on,
        // and a null result in the end sends HandleEndScreen to the level manager.
        if (buttons.size() == 1) return buttons.front();
    }
    return nullptr;
}

bool AutoPlayer::VisitShop() {
    // The visit makes at most one press per call, with shopStepTime between presses. Step 4 means
    // over, whether the visit went through or broke off, and false then lets HandleEndScreen press
    // its own button.
    if (_shopStep >= 4) return false;
    if (_sinceTap < _settings.shopStepTime) return true;
    auto* shop = Engine::Runtime::FindObjectOfType<ShopManager>();
    auto* panel = Engine::Runtime::FindObjectOfType<UIButtonHandler>();
    // A missing or inactive button gives false, which the steps below turn into the end of the
    // visit.
    auto press = [&](Engine::Button* button) {
        if (!button || !button->GetGameObject().ActiveInHierarchy()) return false;
        PressButton(*button);
        _sinceTap = 0;
        return true;
    };
    switch (_shopStep) {
        case 0: {
            // The first tree still locked; with all of them unlocked there is nothing to buy.
            for (int t = 0; t < 4 && _shopTree < 0; ++t)
                if (!ShopManager::IsUnlocked(static_cast<TreeType>(t))) _shopTree = t;
            Engine::Button* open = nullptr;
            for (auto* screen : Engine::Runtime::FindObjectsOfType<UIScreen>()) {
                if (screen->Code() != ScreenCode::LevelEndWin || !screen->GetGameObject().ActiveInHierarchy()) continue;
                for (auto* b : screen->GetGameObject().GetComponentsInChildren<Engine::Button>())
                    if (b->GetGameObject().Name().rfind("Shop", 0) == 0 && b->IsInteractable()) open = b;
            }
            // The press comes last in the chain, so the shop is opened only if there is a locked
            // tree and both shop objects exist. Otherwise false lets the end screen go on in this
            // same frame.
            _shopStep = _shopTree >= 0 && shop && panel && press(open) ? 1 : 4;
            return _shopStep < 4;
        }
        case 1: {
            _shopStep = press(shop->TreeButtons()[static_cast<size_t>(_shopTree)]) ? 2 : 4;
            return true;
        }
        case 2:
            _shopStep = press(shop->BuyButton()) ? 3 : 4;
            return true;
        default:
            // The press on the buy button proves nothing, so the tree counts only if it is now
            // unlocked. The panel is closed either way.
            if (ShopManager::IsUnlocked(static_cast<TreeType>(_shopTree))) {
                ++_shopUnlocks;
                Engine::Log::Info(fmt::format("Autoplay: unlocked shop tree {} after {}", _shopTree, _sceneName));
            }
            press(panel->CloseButton());
            _shopStep = 4;
            return true;
    }
}

void AutoPlayer::HandleEndScreen(bool won) {
    const Phase phase = won ? Phase::Won : Phase::Lost;
    if (_phase != phase) {
        PointerUp();
        _phase = phase;
        _phaseTime = 0;
        _sinceTap = 0;
        // The phase can be entered again within one scene; this flag keeps the level from being
        // counted twice.
        if (!_endCounted) (won ? _won : _lost)++;
        if (!_endCounted && won) _lastWinTime = Engine::GameTime::UnscaledTime();
        _endCounted = true;
    }
    // After the fallback through the level manager nothing more is pressed until StartScene clears
    // the flag.
    if (_endHandled || _sinceTap < _settings.tapInterval) return;
    // The rewards animate in before a player goes on; a completed picture is being put
    // together, and its own button leads on once it is done.
    if (won && _phaseTime < WinUiDelay() + _settings.winScreenDwell) return;
    if (won && _phaseTime < kMaxPuzzleWait)
        for (auto* screen : Engine::Runtime::FindObjectsOfType<UI::WinScreen>())
            if (screen->AwaitsPuzzle()) return;
    if (won && _settings.visitShop && VisitShop()) return;
    // _endTaps is shared by the hint and the restart button. Five presses on the hint therefore
    // use up the restart button's tries too, and the level manager takes over.
    if (!won && _settings.takeHints && _endTaps < kMaxButtonTaps) {
        bool offered = false;
        if (Engine::Button* hint = FindHintButton(offered)) {
            // With the defaults the hint is pressed no sooner than 1 + 2.5 = 3.5 s after the loss.
            if (_phaseTime < kFailCardDelay + _settings.hintReadTime) return;
            ++_endTaps;
            ++_hintsTaken;
            PressButton(*hint);
            _sinceTap = 0;
            ++_buttonPresses;
            return;
        }
        // The way is still being found: a player waits the moment it takes. The planner works on
        // the wall's clock, which a headless run's fixed steps outpace, so the wait is on it too.
        if (offered) {
            const auto now = std::chrono::steady_clock::now();
            // The starting time is kept until the next scene, so the limit covers the whole wait,
            // not each look at the card.
            if (!_hintWaitSince) _hintWaitSince = now;
            if (now - *_hintWaitSince < std::chrono::duration<float>(kMaxHintWait)) return;
        }
    }
    Engine::Button* button = FindScreenButton(won);
    if (button && _endTaps < kMaxButtonTaps) {
        ++_endTaps;
        PressButton(*button);
        _sinceTap = 0;
        ++_buttonPresses;
        return;
    }
    // No button to press (the screen may not carry one), or pressing it did nothing: go on the
    // way the button would.
    auto* state = StateManager::CurrentState();
    float uiDelay = 1.0f;
    if (auto* w = dynamic_cast<LevelWinState*>(state)) uiDelay = w->UIDelay();
    if (auto* l = dynamic_cast<LevelLoseState*>(state)) uiDelay = l->UIDelay();
    // With no button the wait is the screen's delay plus buttonFallbackDelay, 1 + 1.5 = 2.5 s if
    // the state gives no delay of its own; a button that has used up its presses gets no extra
    // wait. The token guards the raw _levelManager pointer used below.
    if ((!button && _phaseTime < uiDelay + _settings.buttonFallbackDelay) || _sceneToken.expired()) return;
    // Set before the call, so that the level manager is asked only once per scene.
    _endHandled = true;
    ++_managerFallbacks;
    Engine::Log::Info(std::string("Autoplay: no ") + (won ? "next-level" : "restart") +
                      " button, going on through the level manager");
    if (won)
        _levelManager->OpenNextLevel();
    else
        _levelManager->RestartLevel();
}

}  // namespace Orvane::Maplewick::Levels
