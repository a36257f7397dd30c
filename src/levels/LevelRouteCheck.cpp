#include "levels/LevelRouteCheck.h"

#include "levels/LevelGeometry.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

namespace Orvane::Maplewick::Levels {

namespace {

struct Hazard {
  Bounds2 bounds;           // not expanded
  const Shape* shape = nullptr;
  std::vector<glm::vec2> outline;
  glm::vec2 circleCentre{0.0f, 0.0f};
  float circleRadius = -1.0f; // >= 0 for a circle (plant trap)

  float Distance(glm::vec2 p) const {
    if (circleRadius >= 0.0f) return std::max(glm::length(p - circleCentre) - circleRadius, 0.0f);
    if (LevelGeometry::Contains(*shape, p)) return 0.0f;
    float best = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < outline.size(); ++i)
      best = std::min(best, LevelGeometry::DistanceToSegment(p, outline[i], outline[(i + 1) % outline.size()]));
    return best;
  }
};

} // namespace

bool RouteReport::Winnable() const {
  return std::any_of(roots.begin(), roots.end(), [](const RootRoute& r) { return r.Winnable(); });
}

int LevelRouteCheck::RequiredWater(const LevelDefinition& level, const RootDefinition& root) {
  int water = 0;
  int counted = 0;
  for (const auto& p : level.pools) {
    if (p.kind == LiquidKind::Water) ++water;
    if (p.kind != LiquidKind::Poison) ++counted;
  }
  const int waterCount = counted - root.waterCountThreshold - 1;
  return std::clamp(waterCount, 0, water);
}

RouteReport LevelRouteCheck::Analyse(const LevelDefinition& level, float clearance, float cellSize) {
  RouteReport report;
  const SoilGrid& soil = level.soil;
  // A coarser grid for very large soil keeps the check quick on any file the loader accepts.
  cellSize = std::max(cellSize, std::sqrt(soil.Width() * soil.Height() / static_cast<float>(MaxCells)));
  const int nx = std::max(1, static_cast<int>(std::floor(soil.Width() / cellSize)));
  const int ny = std::max(1, static_cast<int>(std::floor(soil.Height() / cellSize)));
  auto centreOf = [&](int i, int j) {
    return soil.origin + glm::vec2{(static_cast<float>(i) + 0.5f) * cellSize, (static_cast<float>(j) + 0.5f) * cellSize};
  };

  std::vector<Hazard> hazards;
  for (const auto& pool : level.pools) {
    if (pool.kind != LiquidKind::Poison) continue;
    hazards.push_back({LevelGeometry::BoundsOf(pool.shape), &pool.shape, LevelGeometry::Outline(pool.shape, 64)});
  }
  for (const auto& rock : level.rocks)
    hazards.push_back({LevelGeometry::BoundsOf(rock.shape), &rock.shape, LevelGeometry::Outline(rock.shape, 64)});
  for (const auto& trap : level.plantTraps) {
    Hazard h;
    h.bounds = {trap.position - glm::vec2{trap.radius}, trap.position + glm::vec2{trap.radius}};
    h.circleCentre = trap.position;
    h.circleRadius = trap.radius;
    hazards.push_back(std::move(h));
  }

  // -1: blocked, 0: open soil, 1 + k: inside water pool k, -2 - k: inside finishing pool k.
  std::vector<int> cells(static_cast<size_t>(nx) * static_cast<size_t>(ny), 0);
  auto at = [&](int i, int j) -> int& { return cells[static_cast<size_t>(j) * static_cast<size_t>(nx) + static_cast<size_t>(i)]; };
  for (int j = 0; j < ny; ++j) {
    for (int i = 0; i < nx; ++i) {
      const glm::vec2 c = centreOf(i, j);
      int& cell = at(i, j);
      if (c.x < soil.origin.x + EdgeMargin || c.x > soil.Right() - EdgeMargin || c.y < soil.origin.y + EdgeMargin ||
          c.y > soil.Top() - EdgeMargin) {
        cell = -1;
        continue;
      }
      for (const auto& h : hazards) {
        if (c.x < h.bounds.lower.x - clearance || c.x > h.bounds.upper.x + clearance ||
            c.y < h.bounds.lower.y - clearance || c.y > h.bounds.upper.y + clearance)
          continue;
        if (h.Distance(c) < clearance) {
          cell = -1;
          break;
        }
      }
      if (cell == -1) continue;
      for (size_t k = 0; k < level.pools.size(); ++k) {
        const auto& pool = level.pools[k];
        if (pool.kind == LiquidKind::Poison || !LevelGeometry::Contains(pool.shape, c)) continue;
        cell = pool.kind == LiquidKind::Water ? 1 + static_cast<int>(k) : -2 - static_cast<int>(k);
        break;
      }
    }
  }

  std::vector<glm::vec2> collectables;
  for (const auto& w : level.worms) collectables.push_back(w.position);
  for (const auto& c : level.coins) collectables.push_back(c.position);
  if (level.seed) collectables.push_back(level.seed->position);
  std::vector<char> collected(collectables.size(), 0);
  auto cellIndex = [&](glm::vec2 p, size_t& index) {
    const int i = static_cast<int>(std::floor((p.x - soil.origin.x) / cellSize));
    const int j = static_cast<int>(std::floor((p.y - soil.origin.y) / cellSize));
    if (i < 0 || j < 0 || i >= nx || j >= ny) return false;
    index = static_cast<size_t>(j) * static_cast<size_t>(nx) + static_cast<size_t>(i);
    return true;
  };

  for (const auto& root : level.roots) {
    RootRoute route;
    route.requiredWater = RequiredWater(level, root);
    const int si = static_cast<int>(std::floor((root.startPoint.x - soil.origin.x) / cellSize));
    const int sj = static_cast<int>(std::floor((root.startPoint.y - soil.origin.y) / cellSize));
    if (si < 0 || sj < 0 || si >= nx || sj >= ny || at(si, sj) == -1) {
      report.roots.push_back(route);
      continue;
    }
    route.startFree = true;
    std::vector<char> seen(cells.size(), 0);
    std::vector<char> waterSeen(level.pools.size(), 0);
    std::deque<std::pair<int, int>> queue{{si, sj}};
    seen[static_cast<size_t>(sj) * static_cast<size_t>(nx) + static_cast<size_t>(si)] = 1;
    while (!queue.empty()) {
      const auto [i, j] = queue.front();
      queue.pop_front();
      const int cell = at(i, j);
      if (cell >= 1) waterSeen[static_cast<size_t>(cell - 1)] = 1;
      if (cell <= -2) {
        // Touching the finishing water ends the digging, so the path goes no further.
        route.reachesFinish = true;
        continue;
      }
      const int di[4] = {1, -1, 0, 0};
      const int dj[4] = {0, 0, 1, -1};
      for (int d = 0; d < 4; ++d) {
        const int ni = i + di[d];
        const int nj = j + dj[d];
        if (ni < 0 || nj < 0 || ni >= nx || nj >= ny) continue;
        const size_t idx = static_cast<size_t>(nj) * static_cast<size_t>(nx) + static_cast<size_t>(ni);
        if (seen[idx] || at(ni, nj) == -1) continue;
        seen[idx] = 1;
        queue.emplace_back(ni, nj);
      }
    }
    route.reachableWater = static_cast<int>(std::count(waterSeen.begin(), waterSeen.end(), 1));
    for (size_t k = 0; k < collectables.size(); ++k) {
      size_t idx = 0;
      if (cellIndex(collectables[k], idx) && seen[idx]) collected[k] = 1;
    }
    report.roots.push_back(route);
  }
  for (size_t k = 0; k < collectables.size(); ++k)
    if (!collected[k]) report.unreachableCollectables.push_back(collectables[k]);
  return report;
}

} // namespace Orvane::Maplewick::Levels
