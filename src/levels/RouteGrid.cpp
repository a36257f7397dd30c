#include "levels/RouteGrid.h"

#include "levels/LevelGeometry.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orvane::Maplewick::Levels {

namespace {

struct Hazard {
    Bounds2 bounds;  // not expanded
    const Shape* shape = nullptr;
    std::vector<OutlineEdge> edges;
    glm::vec2 circleCentre{0.0f, 0.0f};
    float circleRadius = -1.0f;  // >= 0 for a circle (plant trap)

    bool NearBounds(glm::vec2 c, float reach) const {
        return c.x >= bounds.lower.x - reach && c.x <= bounds.upper.x + reach && c.y >= bounds.lower.y - reach &&
               c.y <= bounds.upper.y + reach;
    }
};

Hazard OutlinedHazard(const Shape& shape) {
    return {LevelGeometry::BoundsOf(shape), &shape, LevelGeometry::Edges(LevelGeometry::Outline(shape, 64))};
}

}  // namespace

RouteGrid::CellRange RouteGrid::CellsNear(glm::vec2 lower, glm::vec2 upper) const {
    // One cell to spare on each side: rounding must never leave out a cell whose centre is in.
    auto span = [&](float lo, float hi, float origin, int count, int& first, int& last) {
        const float a = std::floor((lo - origin) / _cellSize - 0.5f) - 1.0f;
        const float b = std::ceil((hi - origin) / _cellSize - 0.5f) + 1.0f;
        first = static_cast<int>(std::clamp(a, 0.0f, static_cast<float>(count)));
        last = static_cast<int>(std::clamp(b, -1.0f, static_cast<float>(count - 1)));
    };
    CellRange r;
    span(lower.x, upper.x, _origin.x, _nx, r.imin, r.imax);
    span(lower.y, upper.y, _origin.y, _ny, r.jmin, r.jmax);
    return r;
}

RouteGrid::RouteGrid(const LevelDefinition& level, float clearance, float cellSize, int maxCells, float edgeMargin) {
    const SoilGrid& soil = level.soil;
    _origin = soil.origin;
    _cellSize = std::max(cellSize, std::sqrt(soil.Width() * soil.Height() / static_cast<float>(std::max(maxCells, 1))));
    _nx = std::max(1, static_cast<int>(std::floor(soil.Width() / _cellSize)));
    _ny = std::max(1, static_cast<int>(std::floor(soil.Height() / _cellSize)));

    std::vector<Hazard> hazards;
    for (const auto& pool : level.pools)
        if (pool.kind == LiquidKind::Poison) hazards.push_back(OutlinedHazard(pool.shape));
    for (const auto& rock : level.rocks) hazards.push_back(OutlinedHazard(rock.shape));
    for (const auto& trap : level.plantTraps) {
        Hazard h;
        h.bounds = {trap.position - glm::vec2{trap.radius}, trap.position + glm::vec2{trap.radius}};
        h.circleCentre = trap.position;
        h.circleRadius = trap.radius;
        hazards.push_back(std::move(h));
    }
    std::vector<Hazard> seals;
    for (const auto& pool : level.pools)
        if (pool.kind == LiquidKind::FinishWater) seals.push_back(OutlinedHazard(pool.shape));

    _cells.assign(static_cast<size_t>(_nx) * static_cast<size_t>(_ny), Open);
    _sealed.assign(_cells.size(), 0);
    // A cell centre's x depends on its column only, its y on its row only.
    std::vector<char> columnOutside(static_cast<size_t>(_nx));
    for (int i = 0; i < _nx; ++i) {
        const float x = CellCentre(i, 0).x;
        columnOutside[static_cast<size_t>(i)] = x < soil.origin.x + edgeMargin || x > soil.Right() - edgeMargin;
    }
    for (int j = 0; j < _ny; ++j) {
        const float y = CellCentre(0, j).y;
        const bool rowOutside = y < soil.origin.y + edgeMargin || y > soil.Top() - edgeMargin;
        for (int i = 0; i < _nx; ++i)
            if (rowOutside || columnOutside[static_cast<size_t>(i)]) _cells[Index(i, j)] = Blocked;
    }

    // Each hazard visits only the cells near it, and an outline only the cells near each of its
    // edges: a cell is marked where the shape holds its centre or an edge comes closer than
    // `reach`. Cells already marked (or blocked) are not tested again.
    auto cover = [&](const Hazard& h, float reach, std::vector<char>& marks) {
        const glm::vec2 r{reach, reach};
        auto visit = [&](CellRange range, const auto& test) {
            for (int j = range.jmin; j <= range.jmax; ++j) {
                for (int i = range.imin; i <= range.imax; ++i) {
                    const size_t index = Index(i, j);
                    if (marks[index] || _cells[index] == Blocked) continue;
                    const glm::vec2 c = CellCentre(i, j);
                    if (h.NearBounds(c, reach) && test(c)) marks[index] = 1;
                }
            }
        };
        if (h.circleRadius >= 0.0f) {
            visit(CellsNear(h.bounds.lower - r, h.bounds.upper + r),
                  [&](glm::vec2 c) { return glm::length(c - h.circleCentre) - h.circleRadius < reach; });
            return;
        }
        const float limit = reach * reach;
        for (const OutlineEdge& e : h.edges) {
            const glm::vec2 b = e.a + e.ab;
            visit(CellsNear(glm::min(e.a, b) - r, glm::max(e.a, b) + r),
                  [&](glm::vec2 c) { return e.SquaredDistance(c) < limit; });
        }
        visit(CellsNear(h.bounds.lower, h.bounds.upper),
              [&](glm::vec2 c) { return LevelGeometry::Contains(*h.shape, c); });
    };
    std::vector<char> near(_cells.size(), 0);
    for (const auto& h : hazards) cover(h, clearance, near);
    for (size_t c = 0; c < _cells.size(); ++c)
        if (near[c]) _cells[c] = Blocked;
    for (const auto& h : seals) cover(h, SealReach, _sealed);
    // A cell in more than one pool belongs to the first of them.
    for (size_t k = 0; k < level.pools.size(); ++k) {
        const auto& pool = level.pools[k];
        if (pool.kind == LiquidKind::Poison) continue;
        const Bounds2 b = LevelGeometry::BoundsOf(pool.shape);
        const int value = pool.kind == LiquidKind::Water ? 1 + static_cast<int>(k) : -2 - static_cast<int>(k);
        const CellRange range = CellsNear(b.lower, b.upper);
        for (int j = range.jmin; j <= range.jmax; ++j) {
            for (int i = range.imin; i <= range.imax; ++i) {
                int& cell = _cells[Index(i, j)];
                const glm::vec2 c = CellCentre(i, j);
                if (cell != Open || c.x < b.lower.x || c.x > b.upper.x || c.y < b.lower.y || c.y > b.upper.y ||
                    !LevelGeometry::Contains(pool.shape, c))
                    continue;
                cell = value;
            }
        }
    }
    MeasureRoom();
}

void RouteGrid::MeasureRoom() {
    _passable.resize(_cells.size());
    for (size_t c = 0; c < _cells.size(); ++c)
        _passable[c] = _cells[c] == Blocked ? 0 : static_cast<unsigned char>(_sealed[c] ? 1 : 3);
    _bx = (_nx + BlockCells - 1) / BlockCells;
    _by = (_ny + BlockCells - 1) / BlockCells;
    const size_t blocks = static_cast<size_t>(_bx) * static_cast<size_t>(_by);
    // A block is free when it lies wholly in the grid and every one of its cells is passable.
    std::vector<unsigned char> free(blocks, 3);
    for (int j = 0; j < _ny; ++j) {
        const unsigned char* row = &_passable[Index(0, j)];
        unsigned char* blockRow = &free[static_cast<size_t>(j / BlockCells) * static_cast<size_t>(_bx)];
        for (int i = 0; i < _nx; ++i) blockRow[i / BlockCells] &= row[i];
    }
    for (int bj = 0; bj < _by; ++bj)
        for (int bi = 0; bi < _bx; ++bi)
            if ((bi + 1) * BlockCells > _nx || (bj + 1) * BlockCells > _ny)
                free[static_cast<size_t>(bj) * static_cast<size_t>(_bx) + static_cast<size_t>(bi)] = 0;
    auto block = [&](int bi, int bj) {
        return static_cast<size_t>(bj) * static_cast<size_t>(_bx) + static_cast<size_t>(bi);
    };
    for (int mode = 0; mode < 2; ++mode) {
        std::vector<unsigned char>& room = _blockRoom[mode];
        room.assign(blocks, 0);
        const unsigned char bit = mode == 1 ? 1 : 2;
        for (int bj = 0; bj < _by; ++bj)
            for (int bi = 0; bi < _bx; ++bi)
                if (free[block(bi, bj)] & bit)
                    room[block(bi, bj)] =
                        static_cast<unsigned char>(std::min({bi + 1, bj + 1, _bx - bi, _by - bj, 255}));
        // Two sweeps over the eight neighbours give the exact chessboard distance.
        auto relax = [&](unsigned char& r, int bi, int bj) {
            if (bi >= 0 && bj >= 0 && bi < _bx && bj < _by)
                r = std::min<unsigned char>(r, static_cast<unsigned char>(room[block(bi, bj)] + 1));
        };
        for (int bj = 0; bj < _by; ++bj) {
            for (int bi = 0; bi < _bx; ++bi) {
                unsigned char& r = room[block(bi, bj)];
                if (r == 0) continue;
                relax(r, bi - 1, bj);
                relax(r, bi - 1, bj - 1);
                relax(r, bi, bj - 1);
                relax(r, bi + 1, bj - 1);
            }
        }
        for (int bj = _by - 1; bj >= 0; --bj) {
            for (int bi = _bx - 1; bi >= 0; --bi) {
                unsigned char& r = room[block(bi, bj)];
                if (r == 0) continue;
                relax(r, bi + 1, bj);
                relax(r, bi + 1, bj + 1);
                relax(r, bi, bj + 1);
                relax(r, bi - 1, bj + 1);
            }
        }
    }
}

bool RouteGrid::LineClear(glm::vec2 a, glm::vec2 b, bool allowFinish) const {
    const std::vector<unsigned char>& room = _blockRoom[allowFinish ? 1 : 0];
    const glm::vec2 ab = b - a;
    const int n = std::max(1, static_cast<int>(std::ceil(glm::length(ab) / (_cellSize * 0.5f))));
    // Samples per cell moved along each axis (infinite along an axis the line does not move on).
    const float perCellX = static_cast<float>(n) * _cellSize / std::abs(ab.x);
    const float perCellY = static_cast<float>(n) * _cellSize / std::abs(ab.y);
    for (int k = 0; k <= n;) {
        const glm::vec2 p = a + ab * (static_cast<float>(k) / static_cast<float>(n));
        float u = 0.0f;
        float v = 0.0f;
        int i = 0;
        int j = 0;
        if (!Locate(p, u, v, i, j) || !Passable(Index(i, j), allowFinish)) return false;
        const int bi = i / BlockCells;
        const int bj = j / BlockCells;
        const int r = room[static_cast<size_t>(bj) * static_cast<size_t>(_bx) + static_cast<size_t>(bi)];
        ++k;
        if (r == 0) continue;
        // Every cell of the square of blocks within r - 1 of this one is passable: the samples
        // that stay inside it need no look. A quarter cell is kept back, far more than rounding
        // can move a sample.
        const float x0 = static_cast<float>((bi - r + 1) * BlockCells);
        const float x1 = static_cast<float>((bi + r) * BlockCells);
        const float y0 = static_cast<float>((bj - r + 1) * BlockCells);
        const float y1 = static_cast<float>((bj + r) * BlockCells);
        const float roomX = (ab.x >= 0.0f ? x1 - u : u - x0) - 0.25f;
        const float roomY = (ab.y >= 0.0f ? y1 - v : v - y0) - 0.25f;
        // Not a number (no room on an axis the line does not move on) skips nothing.
        const float skip = std::floor(std::min(roomX * perCellX, roomY * perCellY));
        if (skip >= static_cast<float>(n + 1 - k)) return true;
        if (skip >= 1.0f) k += static_cast<int>(skip);
    }
    return true;
}

glm::vec2 RouteGrid::CellCentre(int i, int j) const {
    return _origin + glm::vec2{(static_cast<float>(i) + 0.5f) * _cellSize, (static_cast<float>(j) + 0.5f) * _cellSize};
}

}  // namespace Orvane::Maplewick::Levels
