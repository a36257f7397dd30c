#include "levels/RouteGrid.h"

#include "levels/LevelGeometry.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Orvane::Maplewick::Levels {

namespace {

struct Hazard {
    Bounds2 bounds;  // not expanded
    const Shape* shape = nullptr;
    std::vector<glm::vec2> outline;
    glm::vec2 circleCentre{0.0f, 0.0f};
    float circleRadius = -1.0f;  // >= 0 for a circle (plant trap)

    // Whether p is inside the shape or closer than `clearance` to its outline. This runs for
    // every cell near every hazard, so the distance test is squared and kept inline.
    bool Within(glm::vec2 p, float clearance) const {
        if (circleRadius >= 0.0f) return glm::length(p - circleCentre) - circleRadius < clearance;
        // Inside is the cheaper test and settles every cell of the hazard itself.
        if (LevelGeometry::Contains(*shape, p)) return true;
        const float limit = clearance * clearance;
        for (size_t i = 0; i < outline.size(); ++i) {
            const glm::vec2 a = outline[i];
            const glm::vec2 ab = outline[(i + 1) % outline.size()] - a;
            const float len2 = glm::dot(ab, ab);
            const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
            const glm::vec2 d = p - (a + ab * t);
            if (glm::dot(d, d) < limit) return true;
        }
        return false;
    }
};

}  // namespace

RouteGrid::RouteGrid(const LevelDefinition& level, float clearance, float cellSize, int maxCells, float edgeMargin) {
    const SoilGrid& soil = level.soil;
    _origin = soil.origin;
    _cellSize = std::max(cellSize, std::sqrt(soil.Width() * soil.Height() / static_cast<float>(std::max(maxCells, 1))));
    _nx = std::max(1, static_cast<int>(std::floor(soil.Width() / _cellSize)));
    _ny = std::max(1, static_cast<int>(std::floor(soil.Height() / _cellSize)));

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

    std::vector<Bounds2> poolBounds;
    for (const auto& pool : level.pools) poolBounds.push_back(LevelGeometry::BoundsOf(pool.shape));
    std::vector<Hazard> seals;
    for (const auto& pool : level.pools) {
        if (pool.kind != LiquidKind::FinishWater) continue;
        seals.push_back({LevelGeometry::BoundsOf(pool.shape), &pool.shape, LevelGeometry::Outline(pool.shape, 64)});
    }

    _cells.assign(static_cast<size_t>(_nx) * static_cast<size_t>(_ny), Open);
    _sealed.assign(_cells.size(), 0);
    for (int j = 0; j < _ny; ++j) {
        for (int i = 0; i < _nx; ++i) {
            const glm::vec2 c = CellCentre(i, j);
            int& cell = _cells[Index(i, j)];
            if (c.x < soil.origin.x + edgeMargin || c.x > soil.Right() - edgeMargin ||
                c.y < soil.origin.y + edgeMargin || c.y > soil.Top() - edgeMargin) {
                cell = Blocked;
                continue;
            }
            for (const auto& h : hazards) {
                if (c.x < h.bounds.lower.x - clearance || c.x > h.bounds.upper.x + clearance ||
                    c.y < h.bounds.lower.y - clearance || c.y > h.bounds.upper.y + clearance)
                    continue;
                if (h.Within(c, clearance)) {
                    cell = Blocked;
                    break;
                }
            }
            if (cell == Blocked) continue;
            for (const auto& h : seals) {
                if (c.x < h.bounds.lower.x - SealReach || c.x > h.bounds.upper.x + SealReach ||
                    c.y < h.bounds.lower.y - SealReach || c.y > h.bounds.upper.y + SealReach)
                    continue;
                if (h.Within(c, SealReach)) {
                    _sealed[Index(i, j)] = 1;
                    break;
                }
            }
            for (size_t k = 0; k < level.pools.size(); ++k) {
                const auto& pool = level.pools[k];
                const Bounds2& b = poolBounds[k];
                if (pool.kind == LiquidKind::Poison || c.x < b.lower.x || c.x > b.upper.x || c.y < b.lower.y ||
                    c.y > b.upper.y || !LevelGeometry::Contains(pool.shape, c))
                    continue;
                cell = pool.kind == LiquidKind::Water ? 1 + static_cast<int>(k) : -2 - static_cast<int>(k);
                break;
            }
        }
    }
}

glm::vec2 RouteGrid::CellCentre(int i, int j) const {
    return _origin + glm::vec2{(static_cast<float>(i) + 0.5f) * _cellSize, (static_cast<float>(j) + 0.5f) * _cellSize};
}

bool RouteGrid::CellOf(glm::vec2 point, int& i, int& j) const {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return false;
    const float fi = std::floor((point.x - _origin.x) / _cellSize);
    const float fj = std::floor((point.y - _origin.y) / _cellSize);
    if (fi < 0.0f || fj < 0.0f || fi >= static_cast<float>(_nx) || fj >= static_cast<float>(_ny)) return false;
    i = static_cast<int>(fi);
    j = static_cast<int>(fj);
    return true;
}

}  // namespace Orvane::Maplewick::Levels
