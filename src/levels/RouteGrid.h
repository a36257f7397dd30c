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

#include <cmath>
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
    // The cell holding a world point; false outside the grid. Inline: line tests call it for
    // every sample.
    bool CellOf(glm::vec2 point, int& i, int& j) const {
        float u = 0.0f;
        float v = 0.0f;
        return Locate(point, u, v, i, j);
    }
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
    // Whether the follower may be in the cell: not blocked, and not sealed unless `allowFinish`.
    bool Passable(size_t index, bool allowFinish) const { return (_passable[index] & (allowFinish ? 1 : 2)) != 0; }

    // Whether every point sampled along the segment, half a cell apart and both ends included,
    // lies in a passable cell of the grid.
    bool LineClear(glm::vec2 a, glm::vec2 b, bool allowFinish) const;

private:
    // As CellOf, also giving the point in cell units from the grid's corner.
    bool Locate(glm::vec2 point, float& u, float& v, int& i, int& j) const {
        if (!std::isfinite(point.x) || !std::isfinite(point.y)) return false;
        u = (point.x - _origin.x) / _cellSize;
        v = (point.y - _origin.y) / _cellSize;
        // Past the checks the values are not negative, so truncation is the floor (and cheaper).
        if (!(u >= 0.0f) || !(v >= 0.0f) || u >= static_cast<float>(_nx) || v >= static_cast<float>(_ny)) return false;
        i = static_cast<int>(u);
        j = static_cast<int>(v);
        return true;
    }

    // Cells (inclusive bounds, empty while imin > imax) whose centres may lie in a world box.
    struct CellRange {
        int imin = 0;
        int imax = -1;
        int jmin = 0;
        int jmax = -1;
    };
    CellRange CellsNear(glm::vec2 lower, glm::vec2 upper) const;

    int _nx = 1;
    int _ny = 1;
    float _cellSize = 0.1f;
    glm::vec2 _origin{0.0f, 0.0f};
    std::vector<int> _cells;
    std::vector<char> _sealed;
    // Per cell, bit 0: passable with the finishing water open, bit 1: passable while sealed.
    std::vector<unsigned char> _passable;
    // The grid in square blocks of cells. Per block and value of allowFinish, the chessboard
    // distance in blocks to the nearest block that holds a cell that is not passable or lies
    // outside the grid (0 for such a block, at most 255). A line test skips the samples that
    // certainly fall in the free blocks around one sample.
    static constexpr int BlockCells = 8;
    int _bx = 0;
    int _by = 0;
    std::vector<unsigned char> _blockRoom[2];
    void MeasureRoom();
};

}  // namespace Orvane::Maplewick::Levels
