/*
 * Measures how hard a level plays by planning the route that wins it and walking that route in
 * small steps past the poison, rocks and plant traps. Measure runs and times the planner, then
 * hands the plan to MeasureRoute, which fills a fresh LevelMeasures; Warnings later turns two of
 * its flags into text. A level without a winning route still gives a usable result, with its water
 * pools counted and no flag raised.
 */
#include "levels/LevelDifficulty.h"

#include "levels/LevelGeometry.h"
#include "levels/LevelRouteCheck.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>

namespace Orvane::Maplewick::Levels {

namespace {

constexpr float kSampleStep = 0.05f;

// Distance from a point to each hazard the root must keep away from.
std::vector<std::function<float(glm::vec2)>> Hazards(const LevelDefinition& level) {
    // The functions hold references into the level's own vectors, so the level must outlive them
    // and those vectors must not change meanwhile.
    std::vector<std::function<float(glm::vec2)>> out;
    for (const auto& pool : level.pools)
        if (pool.kind == LiquidKind::Poison)
            out.emplace_back([&shape = pool.shape](glm::vec2 p) { return LevelGeometry::Distance(shape, p); });
    for (const auto& rock : level.rocks)
        out.emplace_back([&shape = rock.shape](glm::vec2 p) { return LevelGeometry::Distance(shape, p); });
    // A point inside the trap's circle gives 0 rather than a negative distance.
    for (const auto& trap : level.plantTraps)
        out.emplace_back([&trap](glm::vec2 p) { return std::max(0.0f, glm::length(p - trap.position) - trap.radius); });
    return out;
}

}  // namespace

std::vector<std::string> LevelMeasures::Warnings() const {
    std::vector<std::string> out;
    if (straightDrag) out.push_back("is won by a straight drag (expected a route that asks for some steering)");
    if (tooNarrow)
        out.push_back(
            fmt::format("its winning route passes a hazard {:.2f} units away (expected at least {} that a "
                        "finger can hold)",
                        narrowestClearance, LevelDifficulty::FingerClearance));
    return out;
}

LevelMeasures LevelDifficulty::Measure(const LevelDefinition& level, const RoutePlannerOptions& options) {
    RoutePlan plan;
    return Measure(level, plan, options);
}

LevelMeasures LevelDifficulty::Measure(const LevelDefinition& level, RoutePlan& plan,
                                       const RoutePlannerOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    plan = RoutePlanner::PlanBest(level, options);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // MeasureRoute returns a fresh object, so the planning time has to be stored after this call.
    LevelMeasures m = MeasureRoute(level, plan);
    m.planMilliseconds = ms;
    // A tutorial teaches the straight drag, and a bonus level is about its coins.
    if (level.flags.tutorial || level.flags.bonusLevel) m.straightDrag = false;
    return m;
}

LevelMeasures LevelDifficulty::MeasureRoute(const LevelDefinition& level, const RoutePlan& plan) {
    LevelMeasures m;
    m.poolsAvailable = static_cast<int>(std::count_if(level.pools.begin(), level.pools.end(),
                                                      [](const auto& p) { return p.kind == LiquidKind::Water; }));
    m.narrowestClearance = NoHazard;
    // Fewer than two waypoints leave no leg to sample. The clearance stays at NoHazard here, so
    // neither warning is raised.
    if (!plan.found || plan.waypoints.size() < 2) return m;
    m.routeFound = true;
    m.rootIndex = plan.rootIndex;
    m.routeLength = plan.length;
    m.poolsNeeded = LevelRouteCheck::RequiredWater(level, level.roots[static_cast<size_t>(plan.rootIndex)]);

    const auto hazards = Hazards(level);
    // One minimum per hazard, so a rock passed by many samples still counts once in hazardsNear.
    std::vector<float> nearest(hazards.size(), NoHazard);
    for (size_t k = 1; k < plan.waypoints.size(); ++k) {
        const glm::vec2 a = plan.waypoints[k - 1];
        const glm::vec2 b = plan.waypoints[k];
        // A leg 1.02 units long gives ceil(20.4) = 21 steps. The lower bound of 1 keeps a
        // zero-length leg from dividing by zero.
        const int n = std::max(1, static_cast<int>(std::ceil(glm::length(b - a) / kSampleStep)));
        for (int s = 0; s <= n; ++s) {
            const glm::vec2 p = a + (b - a) * (static_cast<float>(s) / static_cast<float>(n));
            for (size_t h = 0; h < hazards.size(); ++h) nearest[h] = std::min(nearest[h], hazards[h](p));
        }
    }
    // Nearest distances of 0.4, 0.9 and 3 give a clearance of 0.4, two hazards near and tooNarrow
    // set.
    for (float d : nearest) {
        m.narrowestClearance = std::min(m.narrowestClearance, d);
        if (d < NearDistance) ++m.hazardsNear;
    }
    m.tooNarrow = m.narrowestClearance < FingerClearance;

    const glm::vec2 first = plan.waypoints.front();
    const glm::vec2 last = plan.waypoints.back();
    // Two waypoints alone pass trivially, as both are ends of the line.
    m.straightDrag = std::all_of(plan.waypoints.begin(), plan.waypoints.end(), [&](glm::vec2 p) {
        return LevelGeometry::DistanceToSegment(p, first, last) <= StraightTolerance;
    });
    return m;
}

}  // namespace Orvane::Maplewick::Levels
