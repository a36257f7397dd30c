/*
 * Plays levels through scripted finger input, advancing a small state machine by one step per
 * Update. EnterLevel fixes the route and tree position in world units; Update converts the current
 * target to screen pixels at the moment it is used, so a moving camera doesn't throw the finger
 * off. A win is read from the stored "currentLevel" number rising above its value at entry. Only
 * that or the timeout leads to Leaving, which asks LevelManager for the next level or a restart
 * and returns to waiting.
 */
#include "app/AutoPlayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/GameScenes.h"
#include "core/LevelManager.h"
#include "levels/LevelGeometry.h"
#include "platform/Camera.h"
#include "platform/GameTime.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/Screen.h"

namespace Maplewick::App {

namespace Levels = Orvane::Maplewick::Levels;

AutoPlayer::AutoPlayer(std::shared_ptr<Engine::ScriptedInput> input, int levelsToWin)
    : input_(std::move(input)), levelsToWin_(levelsToWin)
{
}

std::vector<glm::vec2> AutoPlayer::Route(const Levels::LevelDefinition& level)
{
    std::vector<glm::vec2> route;
    // With no roots, the route starts half a unit below the soil's top.
    const glm::vec2 start = level.roots.empty() ? glm::vec2(0.0f, level.soil.Top() - 0.5f)
                                                : glm::vec2(level.roots.front().startPoint);
    route.push_back(start);
    std::vector<glm::vec2> water;
    std::optional<glm::vec2> finish;
    for (const auto& pool : level.pools) {
        const glm::vec2 centre =
            pool.kind == Levels::LiquidKind::FinishWater ? pool.centerPoint : Levels::LevelGeometry::Centre(pool.shape);
        // Larger y is higher, so water level with or above the start is left out. Of several
        // finishing pools only the first listed is used.
        if (pool.kind == Levels::LiquidKind::Water && centre.y < start.y) {
            water.push_back(centre);
        } else if (pool.kind == Levels::LiquidKind::FinishWater && !finish) {
            finish = centre;
        }
    }
    // Descending y puts the shallowest pool first: heights -3, -1, -5 become -1, -3, -5.
    std::sort(water.begin(), water.end(), [](glm::vec2 a, glm::vec2 b) { return a.y > b.y; });
    route.insert(route.end(), water.begin(), water.end());
    if (finish) {
        route.push_back(*finish);
    }
    return route;
}

// Uses up the distance segment by segment. On (0,0), (0,-2), (0,-5) with distance 3, the first
// segment takes 2 and the remaining 1 is a third of the next, giving (0,-3). Negative distances
// give the start.
glm::vec2 AutoPlayer::PointAlong(const std::vector<glm::vec2>& route, float distance)
{
    if (route.empty()) {
        return {0.0f, 0.0f};
    }
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
        const float len = glm::length(route[i + 1] - route[i]);
        // The length test avoids dividing by zero when two neighbouring points coincide.
        if (distance <= len && len > 0.0f) {
            return route[i] + (route[i + 1] - route[i]) * (std::max(distance, 0.0f) / len);
        }
        distance -= len;
    }
    return route.back();
}

glm::vec2 AutoPlayer::ToScreen(glm::vec2 world) const
{
    if (const Engine::Camera* camera = Engine::Camera::Main()) {
        const glm::vec3 s = camera->WorldToScreenPoint({world, 0.0f});
        return {s.x, s.y};
    }
    return {Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f};
}

void AutoPlayer::EnterLevel()
{
    const Levels::LevelDefinition* level = LevelDefinitionFor(scene_);
    route_ = level ? Route(*level) : std::vector<glm::vec2>{};
    if (level) {
        treeCentre_ = level->pot.position + glm::vec2(0.0f, 2.0f);
    }
    entered_ = Engine::GameTime::Time();
    // Baseline for spotting a win, so it must be read before the level can be won.
    levelAtEntry_ = Engine::PreferenceStore::GetInt("currentLevel", 1);
    pressed_ = false;
    wonThisLevel_ = false;
    phase_ = Phase::Start;
    Engine::Log::Info(fmt::format("Autoplay: playing {}", scene_));
}

void AutoPlayer::Update()
{
    const double now = Engine::GameTime::Time();
    const std::string& active = Engine::Runtime::ActiveScene().Name();
    // Testing the phase as well as the name retries each frame until the scene has a level
    // definition.
    if (active != scene_ || phase_ == Phase::WaitLevel) {
        scene_ = active;
        phase_ = Phase::WaitLevel;
        if (LevelDefinitionFor(scene_) == nullptr) {
            return;  // the boot scene, or a level without a readable file
        }
        EnterLevel();
    }
    const double inLevel = now - entered_;
    const glm::vec2 centre{Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f};

    // Runs ahead of the switch so a win or timeout can interrupt any step. Leaving is excluded,
    // otherwise the same win would be counted again every frame.
    if (phase_ != Phase::Leaving) {
        const bool won = Engine::PreferenceStore::GetInt("currentLevel", 1) > levelAtEntry_;
        if (won || inLevel > kLevelTimeout) {
            // Lifts the finger so that no press is carried into the next level.
            if (pressed_) {
                input_->Release(now, centre);
                pressed_ = false;
            }
            wonThisLevel_ = won;
            if (won) {
                ++won_;
                Engine::Log::Info(fmt::format("Autoplay: won {} ({} of {})", scene_, won_, levelsToWin_));
            } else {
                Engine::Log::Info(fmt::format("Autoplay: {} not won in {} s, trying again", scene_, kLevelTimeout));
            }
            phase_ = Phase::Leaving;
            leaveAt_ = now + kNextDelay;
            return;
        }
    }

    switch (phase_) {
    case Phase::WaitLevel:
        break;
    case Phase::Start:
        if (inLevel >= kStartDelay) {
            input_->Tap(now, centre);
            phase_ = Phase::Dig;
        }
        break;
    case Phase::Dig: {
        if (inLevel < kDigDelay || route_.empty()) {
            break;
        }
        const float travelled = static_cast<float>(inLevel - kDigDelay) * kFingerSpeed;
        const glm::vec2 target = ToScreen(PointAlong(route_, travelled));
        if (!pressed_) {
            input_->Press(now, target);
            pressed_ = true;
        } else {
            input_->Move(now, target);
        }
        // The finger waits at the route's end for 1.5 seconds' worth of travel, 3.75 units. A
        // 10-unit route is therefore released once travelled passes 13.75, about 5.5 seconds after
        // the drag began.
        float length = 0.0f;
        for (std::size_t i = 0; i + 1 < route_.size(); ++i) {
            length += glm::length(route_[i + 1] - route_[i]);
        }
        // Stay on the finishing water a moment so the tip reaches it, then let go.
        if (travelled > length + kFingerSpeed * 1.5f) {
            input_->Release(now, target);
            pressed_ = false;
            phase_ = Phase::MiniGame;
            nextTap_ = now + 2.0;
        }
        break;
    }
    case Phase::MiniGame:
        // The fruit hang around the tree above the pot: tap about there.
        if (now >= nextTap_) {
            const glm::vec2 offset{Engine::Random::Range(-1.5f, 1.5f), Engine::Random::Range(-1.0f, 1.5f)};
            input_->Tap(now, ToScreen(treeCentre_ + offset));
            nextTap_ = now + 0.35;
        }
        break;
    case Phase::Leaving:
        if (now >= leaveAt_) {
            phase_ = Phase::WaitLevel;
            // Forgetting the name makes the next Update treat even a restarted scene of the same
            // name as a new entry, with fresh timers.
            scene_.clear();
            auto* levels = Engine::Runtime::FindObjectOfType<Orvane::Maplewick::LevelManager>();
            if (levels == nullptr) {
                break;
            }
            if (wonThisLevel_) {
                levels->OpenNextLevel();
            } else {
                levels->RestartLevel();
            }
        }
        break;
    }
}

}  // namespace Maplewick::App
