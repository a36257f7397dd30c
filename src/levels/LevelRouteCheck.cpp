#include "levels/LevelRouteCheck.h"

#include "levels/RouteGrid.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

namespace Orvane::Maplewick::Levels {

bool RouteReport::Winnable() const {
    return std::any_of(roots.begin(), roots.end(), [](const RootRoute& r) { return r.Winnable(); });
}

int LevelRouteCheck::RequiredWater(const LevelDefinition& level, const RootDefinition& root) {
    // The finishing pools count too, but only water turns the marker: a level that asks for more
    // water than it holds never opens, and the check says so instead of hiding it.
    const auto counted = std::count_if(level.pools.begin(), level.pools.end(),
                                       [](const PoolDefinition& p) { return p.kind != LiquidKind::Poison; });
    return std::max(static_cast<int>(counted) - root.waterCountThreshold - 1, 0);
}

RouteReport LevelRouteCheck::Analyse(const LevelDefinition& level, float clearance, float cellSize) {
    RouteReport report;
    const SoilGrid& soil = level.soil;
    // A coarser grid for very large soil keeps the check quick on any file the loader accepts.
    const RouteGrid grid(level, clearance, cellSize, MaxCells, EdgeMargin);
    cellSize = grid.CellSize();
    const int nx = grid.Columns();
    const int ny = grid.Rows();
    auto at = [&](int i, int j) { return grid.At(i, j); };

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
        // Everything reachable from the start, and the water pools met on the way; touching the
        // finishing water ends the digging, so the search goes no further there.
        auto search = [&](bool sealed, std::vector<char>& seen, std::vector<char>& waterSeen) {
            seen.assign(grid.CellCount(), 0);
            waterSeen.assign(level.pools.size(), 0);
            std::deque<std::pair<int, int>> queue{{si, sj}};
            seen[grid.Index(si, sj)] = 1;
            bool finish = false;
            while (!queue.empty()) {
                const auto [i, j] = queue.front();
                queue.pop_front();
                const int cell = at(i, j);
                if (cell >= 1) waterSeen[static_cast<size_t>(cell - 1)] = 1;
                if (cell <= -2) {
                    finish = true;
                    continue;
                }
                const int di[4] = {1, -1, 0, 0};
                const int dj[4] = {0, 0, 1, -1};
                for (int d = 0; d < 4; ++d) {
                    const int ni = i + di[d];
                    const int nj = j + dj[d];
                    if (!grid.InGrid(ni, nj)) continue;
                    const size_t idx = grid.Index(ni, nj);
                    if (seen[idx] || at(ni, nj) == -1 || (sealed && grid.Sealed(idx))) continue;
                    seen[idx] = 1;
                    queue.emplace_back(ni, nj);
                }
            }
            return finish;
        };
        // The pools that turn the marker green must be reached while the lid is still on the
        // finishing water; once it is off, the rest of the soil opens up.
        std::vector<char> seen;
        std::vector<char> waterSeen;
        search(true, seen, waterSeen);
        route.reachableWater = static_cast<int>(std::count(waterSeen.begin(), waterSeen.end(), 1));
        std::vector<char> unused;
        route.reachesFinish = search(false, seen, unused);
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

}  // namespace Orvane::Maplewick::Levels
