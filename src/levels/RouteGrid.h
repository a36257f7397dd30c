#pragma once

// The soil of a level as a fine grid of cells for path searches: each cell is blocked (too
// close to poison, a rock, a plant trap or the soil's border), open soil, or inside a water or
// finishing-water pool. The winnability check and the autoplay route planner search the same
// grid, so a level that passes the check is one the planner can route.
//
// The finishing water is sealed until the pot's marker is green: a lid over each finishing pool
// stops the input follower as a rock does. Cells the follower cannot reach while the lid is on
// are marked sealed; searches for the pools that turn the marker green keep out of them.

#include "levels/LevelDefinition.h"

#include <glm/vec2.hpp>

#include <cstddef>
#include <vector>

namespace Orvane::Maplewick::Levels {

class RouteGrid {
public:
    static constexpr int Blocked = -1;
    static constexpr int Open = 0;
    // How far the finishing water's lid reaches past the pool's edge.
    static constexpr float SealMargin = 0.45f;
    // The follower's radius: its centre stops this far short of the lid.
    static constexpr float FollowerRadius = 0.2f;
    static constexpr float SealReach = SealMargin + FollowerRadius;

    // `cellSize` grows on very large soil so that the grid holds at most `maxCells` cells.
    RouteGrid(const LevelDefinition& level, float clearance, float cellSize, int maxCells, float edgeMargin);

    int Columns() const { return _nx; }
    int Rows() const { return _ny; }
    float CellSize() const { return _cellSize; }
    size_t CellCount() const { return _cells.size(); }

    glm::vec2 CellCentre(int i, int j) const;
    // The cell holding a world point; false outside the grid.
    bool CellOf(glm::vec2 point, int& i, int& j) const;
    size_t Index(int i, int j) const {
        return static_cast<size_t>(j) * static_cast<size_t>(_nx) + static_cast<size_t>(i);
    }
    bool InGrid(int i, int j) const { return i >= 0 && j >= 0 && i < _nx && j < _ny; }

    // Blocked, Open, 1 + k inside water pool k, -2 - k inside finishing pool k (k indexes
    // level.pools).
    int At(int i, int j) const { return _cells[Index(i, j)]; }
    int At(size_t index) const { return _cells[index]; }
    static bool IsWater(int cell) { return cell >= 1; }
    static bool IsFinish(int cell) { return cell <= -2; }
    static int PoolOf(int cell) { return cell >= 1 ? cell - 1 : -2 - cell; }
    // Under a finishing pool's lid, or too close to it for the follower, while the marker is red.
    bool Sealed(size_t index) const { return _sealed[index] != 0; }
    bool Sealed(int i, int j) const { return Sealed(Index(i, j)); }

private:
    int _nx = 1;
    int _ny = 1;
    float _cellSize = 0.1f;
    glm::vec2 _origin{0.0f, 0.0f};
    std::vector<int> _cells;
    std::vector<char> _sealed;
};

}  // namespace Orvane::Maplewick::Levels
