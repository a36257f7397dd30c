#pragma once

// The soil of a level as a fine grid of cells for path searches: each cell is blocked (too
// close to poison, a rock, a plant trap or the soil's border), open soil, or inside a water or
// finishing-water pool. The winnability check and the autoplay route planner search the same
// grid, so a level that passes the check is one the planner can route.

#include "levels/LevelDefinition.h"

#include <glm/vec2.hpp>

#include <cstddef>
#include <vector>

namespace Orvane::Maplewick::Levels {

class RouteGrid {
public:
    static constexpr int Blocked = -1;
    static constexpr int Open = 0;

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

private:
    int _nx = 1;
    int _ny = 1;
    float _cellSize = 0.1f;
    glm::vec2 _origin{0.0f, 0.0f};
    std::vector<int> _cells;
};

}  // namespace Orvane::Maplewick::Levels
