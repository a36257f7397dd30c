#include "levels/RoutePlanner.h"

#include "levels/LevelGeometry.h"
#include "levels/RouteGrid.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <functional>
#include <limits>
#include <tuple>

namespace Orvane::Maplewick::Levels {

namespace {

using CellIndex = size_t;

// The cells a search has yet to look at, cheapest estimate first, then cheapest cost; the cell
// is no tie-break. A binary heap of our own rather than the standard library's: cells that tie
// come out in the same order with every standard library, so the route is the same on every
// platform.
class OpenCells {
public:
    struct Item {
        uint64_t key;
        CellIndex cell;
    };
    // The estimate (cost so far plus the estimate to the goal) above the cost so far. Both are
    // finite and not negative, and such floats order as their bit patterns do, so one integer
    // comparison orders the items.
    static uint64_t Key(float estimate, float cost) { return static_cast<uint64_t>(Bits(estimate)) << 32 | Bits(cost); }
    static float CostOf(uint64_t key) {
        const uint32_t bits = static_cast<uint32_t>(key);
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return f;
    }
    // Copied rather than std::bit_cast, which the browser build's standard library lacks.
    static uint32_t Bits(float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        return bits;
    }

    bool Empty() const { return _items.empty(); }
    void Clear() { _items.clear(); }

    void Push(Item item) {
        _items.push_back(item);
        SiftUp(_items.size() - 1, item);
    }

    // The hole left at the top is walked down to a leaf along the cheaper children, and the last
    // item placed there and sifted up: fewer comparisons than sifting it down from the top.
    Item Pop() {
        const Item top = _items.front();
        const Item last = _items.back();
        _items.pop_back();
        const size_t len = _items.size();
        if (len == 0) return top;
        size_t hole = 0;
        size_t child = 0;
        while (child < (len - 1) / 2) {
            child = 2 * (child + 1);
            if (_items[child].key > _items[child - 1].key) --child;
            _items[hole] = _items[child];
            hole = child;
        }
        if ((len & 1) == 0 && child == (len - 2) / 2) {
            child = 2 * (child + 1);
            _items[hole] = _items[child - 1];
            hole = child - 1;
        }
        SiftUp(hole, last);
        return top;
    }

private:
    void SiftUp(size_t hole, Item item) {
        while (hole > 0) {
            const size_t parent = (hole - 1) / 2;
            if (!(_items[parent].key > item.key)) break;
            _items[hole] = _items[parent];
            hole = parent;
        }
        _items[hole] = item;
    }

    std::vector<Item> _items;
};

class Search {
public:
    Search(const LevelDefinition& level, const RoutePlannerOptions& options)
        : _level(level),
          _grid(level, options.clearance, options.cellSize, LevelRouteCheck::MaxCells, LevelRouteCheck::EdgeMargin) {
        MarkDeepCells(options.targetDepth);
    }

    const RouteGrid& Grid() const { return _grid; }
    bool Deep(CellIndex c) const { return _deep[c] != 0; }

    // Cheapest 8-connected path from `from` to the first cell that `isGoal` accepts, `from` and
    // the goal included; empty when no goal is reachable. Finishing water ends the digging and
    // its seal stops the follower until the marker is green, so the sealed cells are only
    // entered when `allowFinish` is set.
    // `goalPools` are the pools whose cells `isGoal` may accept: the distance to the nearest of
    // their deep cells' boxes steers the search towards them (it never overestimates, so the
    // path found is still the cheapest).
    // Cell bounds of a goal; empty while imin > imax.
    struct CellBox {
        int imin = std::numeric_limits<int>::max();
        int imax = std::numeric_limits<int>::min();
        int jmin = std::numeric_limits<int>::max();
        int jmax = std::numeric_limits<int>::min();
    };

    std::vector<CellBox> BoxesOf(const std::vector<int>& pools) const {
        std::vector<CellBox> boxes;
        for (int pool : pools) boxes.push_back(_deepBox[static_cast<size_t>(pool)]);
        return boxes;
    }

    template <class Goal>
    std::vector<CellIndex> Path(CellIndex from, const Goal& isGoal, bool allowFinish,
                                const std::vector<int>& goalPools) const {
        return PathToBoxes(from, isGoal, allowFinish, BoxesOf(goalPools));
    }

    // As Path, steered towards the given cell boxes.
    template <class Goal>
    std::vector<CellIndex> PathToBoxes(CellIndex from, const Goal& isGoal, bool allowFinish,
                                       const std::vector<CellBox>& goalBoxes) const {
        const int nx = _grid.Columns();
        const int ny = _grid.Rows();
        const float inf = std::numeric_limits<float>::infinity();
        // The buffers are kept between searches; only the cells a search touched are reset.
        if (_state.size() != _grid.CellCount()) _state.assign(_grid.CellCount(), CellState{});
        for (CellIndex c : _touched) _state[c] = CellState{};
        _touched.clear();
        _boxes.clear();
        for (const CellBox& b : goalBoxes)
            if (b.imin <= b.imax) _boxes.push_back(b);
        auto estimate = [&](int i, int j) {
            float best = inf;
            for (const CellBox& b : _boxes) {
                const float dx = static_cast<float>(std::max({b.imin - i, 0, i - b.imax}));
                const float dy = static_cast<float>(std::max({b.jmin - j, 0, j - b.jmax}));
                // Octile distance: the exact cost of 8-connected steps on open ground, so it never
                // overestimates and steers the search far better than the straight-line distance.
                best = std::min(best, std::max(dx, dy) + 0.41421356f * std::min(dx, dy));
            }
            return best;
        };
        // The neighbours row by row: the order in which equal costs are queued decides between
        // equally short paths.
        static constexpr int kStepI[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
        static constexpr int kStepJ[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
        static constexpr float kStepCost[8] = {1.41421356f, 1.0f,        1.41421356f, 1.0f,
                                               1.0f,        1.41421356f, 1.0f,        1.41421356f};
        size_t offset[8];
        for (int k = 0; k < 8; ++k) offset[k] = static_cast<size_t>(kStepJ[k] * nx + kStepI[k]);
        OpenCells& open = _open;
        open.Clear();
        _state[from].dist = 0.0f;
        _touched.push_back(from);
        const int fromI = static_cast<int>(from % static_cast<size_t>(nx));
        const int fromJ = static_cast<int>(from / static_cast<size_t>(nx));
        const float h0 = estimate(fromI, fromJ);
        if (h0 == inf) return {};
        open.Push({OpenCells::Key(h0, 0.0f), from});
        while (!open.Empty()) {
            const OpenCells::Item top = open.Pop();
            const CellIndex c = top.cell;
            const float d = OpenCells::CostOf(top.key);
            if (d > _state[c].dist) continue;
            if (isGoal(c)) {
                std::vector<CellIndex> path;
                for (CellIndex at = c; at != CellState::kNone; at = _state[at].prev) path.push_back(at);
                std::reverse(path.begin(), path.end());
                return path;
            }
            const int i = static_cast<int>(c % static_cast<size_t>(nx));
            const int j = static_cast<int>(c / static_cast<size_t>(nx));
            const bool inner = i > 0 && j > 0 && i + 1 < nx && j + 1 < ny;
            auto passable = [&](int k) {
                return (inner || _grid.InGrid(i + kStepI[k], j + kStepJ[k])) &&
                       _grid.Passable(c + offset[k], allowFinish);
            };
            const bool w = passable(3);
            const bool e = passable(4);
            const bool s = passable(1);
            const bool n = passable(6);
            // No squeezing diagonally between two blocked cells.
            const bool allowed[8] = {s && w && passable(0), s, s && e && passable(2), w, e,
                                     n && w && passable(5), n, n && e && passable(7)};
            for (int k = 0; k < 8; ++k) {
                if (!allowed[k]) continue;
                const float nd = d + kStepCost[k];
                const CellIndex to = c + offset[k];
                CellState& next = _state[to];
                if (nd < next.dist) {
                    // A cell may be queued several times; its estimate is worked out once.
                    if (next.prev == CellState::kNone && next.dist == inf) {
                        _touched.push_back(to);
                        next.estimate = estimate(i + kStepI[k], j + kStepJ[k]);
                    }
                    next.dist = nd;
                    next.prev = static_cast<uint32_t>(c);
                    open.Push({OpenCells::Key(nd + next.estimate, nd), to});
                }
            }
        }
        return {};
    }

    // The leg's cells as world points, straightened wherever a straight line keeps clear.
    std::vector<glm::vec2> Straighten(glm::vec2 first, const std::vector<CellIndex>& cells, bool allowFinish) const {
        std::vector<glm::vec2> pts{first};
        const int nx = _grid.Columns();
        for (size_t k = 1; k < cells.size(); ++k) {
            const int i = static_cast<int>(cells[k] % static_cast<size_t>(nx));
            const int j = static_cast<int>(cells[k] / static_cast<size_t>(nx));
            pts.push_back(_grid.CellCentre(i, j));
        }
        std::vector<glm::vec2> out{pts.front()};
        size_t at = 0;
        while (at + 1 < pts.size()) {
            size_t next = at + 1;
            while (next + 1 < pts.size() && _grid.LineClear(pts[at], pts[next + 1], allowFinish)) ++next;
            out.push_back(pts[next]);
            at = next;
        }
        return out;
    }

private:
    void MarkDeepCells(float targetDepth) {
        _deep.assign(_grid.CellCount(), 0);
        _deepBox.assign(_level.pools.size(), CellBox{});
        std::vector<std::vector<OutlineEdge>> outlines;
        for (const auto& pool : _level.pools)
            outlines.push_back(LevelGeometry::Edges(LevelGeometry::Outline(pool.shape, 64)));
        // A cell's depth is the distance from its centre to its pool's outline. Only two things
        // are asked of it, the deepest cell of each pool and which cells lie at least a bound
        // deep, so a cell is given up as soon as one edge comes certainly closer than the bound
        // (the slack keeps rounding from ever deciding). Edges are tried from the one that
        // settled the cell before, which lies nearest for a neighbouring cell.
        constexpr float kSlack = 1.0f - 1e-5f;
        std::vector<size_t> hint(_level.pools.size(), 0);
        // The smallest squared edge distance, or one under `cut2`.
        auto nearest = [&](size_t k, glm::vec2 c, float cut2) {
            const auto& edges = outlines[k];
            float best = std::numeric_limits<float>::infinity();
            size_t at = hint[k];
            for (size_t s = 0, e = hint[k]; s < edges.size(); ++s, e = e + 1 == edges.size() ? 0 : e + 1) {
                const float d2 = edges[e].SquaredDistance(c);
                if (d2 < best) {
                    best = d2;
                    at = e;
                    if (d2 < cut2) break;
                }
            }
            hint[k] = at;
            return best;
        };
        std::vector<size_t> poolCells;
        for (size_t c = 0; c < _grid.CellCount(); ++c) {
            const int cell = _grid.At(c);
            if (RouteGrid::IsWater(cell) || RouteGrid::IsFinish(cell)) poolCells.push_back(c);
        }
        auto centreOf = [&](size_t c) {
            const auto nx = static_cast<size_t>(_grid.Columns());
            return _grid.CellCentre(static_cast<int>(c % nx), static_cast<int>(c / nx));
        };
        auto poolOf = [&](size_t c) { return static_cast<size_t>(RouteGrid::PoolOf(_grid.At(c))); };
        // Starting from the cell at each pool's centre gives the bound for the deepest cell early.
        std::vector<float> deepest(_level.pools.size(), 0.0f);
        for (size_t k = 0; k < _level.pools.size(); ++k) {
            int i = 0;
            int j = 0;
            if (!_grid.CellOf(LevelGeometry::Centre(_level.pools[k].shape), i, j)) continue;
            const size_t c = _grid.Index(i, j);
            const int cell = _grid.At(c);
            if ((RouteGrid::IsWater(cell) || RouteGrid::IsFinish(cell)) && poolOf(c) == k)
                deepest[k] = std::sqrt(nearest(k, centreOf(c), 0.0f));
        }
        for (size_t c : poolCells) {
            const size_t k = poolOf(c);
            const float d2 = nearest(k, centreOf(c), deepest[k] * deepest[k] * kSlack);
            if (d2 >= deepest[k] * deepest[k] * kSlack) deepest[k] = std::max(deepest[k], std::sqrt(d2));
        }
        for (size_t c : poolCells) {
            const size_t k = poolOf(c);
            // In a pool too shallow for the target depth (or half cut off by the clearance) aim at
            // its deeper half.
            const float bound = std::min(targetDepth, deepest[k] * 0.5f);
            const float d2 = nearest(k, centreOf(c), bound * bound * kSlack);
            if (d2 < bound * bound * kSlack || std::sqrt(d2) < bound) continue;
            _deep[c] = 1;
            const int i = static_cast<int>(c % static_cast<size_t>(_grid.Columns()));
            const int j = static_cast<int>(c / static_cast<size_t>(_grid.Columns()));
            CellBox& b = _deepBox[k];
            b.imin = std::min(b.imin, i);
            b.imax = std::max(b.imax, i);
            b.jmin = std::min(b.jmin, j);
            b.jmax = std::max(b.jmax, j);
        }
    }

    const LevelDefinition& _level;
    RouteGrid _grid;
    std::vector<char> _deep;
    std::vector<CellBox> _deepBox;
    // What a search knows of a cell, kept together as the search reads it together. The grid
    // holds at most LevelRouteCheck::MaxCells cells, so an index fits in 32 bits.
    struct CellState {
        static constexpr uint32_t kNone = UINT32_MAX;
        static_assert(LevelRouteCheck::MaxCells < kNone);
        float dist = std::numeric_limits<float>::infinity();
        float estimate = std::numeric_limits<float>::infinity();  // worked out when first reached
        uint32_t prev = kNone;
    };
    mutable std::vector<CellState> _state;
    mutable std::vector<CellIndex> _touched;
    mutable OpenCells _open;
    mutable std::vector<CellBox> _boxes;  // the goal boxes that hold a cell
};

}  // namespace

float RoutePlanner::PolylineLength(const std::vector<glm::vec2>& points) {
    float length = 0.0f;
    for (size_t k = 1; k < points.size(); ++k) length += glm::length(points[k] - points[k - 1]);
    return length;
}

namespace {

// How close to the seed's centre the route must pass for the tip to pick it up.
constexpr float kSeedReach = 0.2f;

// `bound`: a route longer than this is of no use (a better one is known), so planning stops
// once the legs so far are longer.
RoutePlan PlanRoot(const Search& search, const LevelDefinition& level, int rootIndex, bool viaSeed,
                   float bound = std::numeric_limits<float>::infinity()) {
    RoutePlan plan;
    plan.rootIndex = rootIndex;
    const RootDefinition& root = level.roots[static_cast<size_t>(rootIndex)];
    const RouteGrid& grid = search.Grid();
    const glm::vec2 start{root.startPoint.x, root.startPoint.y};
    int si = 0;
    int sj = 0;
    if (!grid.CellOf(start, si, sj)) {
        plan.failure = "the start point lies outside the soil";
        return plan;
    }
    if (grid.At(si, sj) == RouteGrid::Blocked) {
        plan.failure = "the start point is too close to a hazard or the soil's edge";
        return plan;
    }

    const int required = LevelRouteCheck::RequiredWater(level, root);
    std::vector<char> drunk(level.pools.size(), 0);
    CellIndex at = grid.Index(si, sj);
    glm::vec2 legStart = start;
    plan.waypoints.push_back(start);
    plan.waypointPools.push_back(-1);
    auto appendLeg = [&](const std::vector<CellIndex>& cells, bool allowFinish, int pool) {
        const auto pts = search.Straighten(legStart, cells, allowFinish);
        for (size_t k = 1; k < pts.size(); ++k) {
            plan.waypoints.push_back(pts[k]);
            plan.waypointPools.push_back(k + 1 == pts.size() ? pool : -1);
        }
        legStart = pts.back();
        at = cells.back();
    };

    auto poolsOf = [&](LiquidKind kind) {
        std::vector<int> pools;
        for (size_t k = 0; k < level.pools.size(); ++k)
            if (level.pools[k].kind == kind && !drunk[k]) pools.push_back(static_cast<int>(k));
        return pools;
    };
    if (viaSeed && level.seed) {
        // The seed first: it lies on the way down in every level that offers one.
        const glm::vec2 seed{level.seed->position.x, level.seed->position.y};
        int ci = 0;
        int cj = 0;
        if (!grid.CellOf(seed, ci, cj)) {
            plan.failure = "the seed lies outside the soil";
            return plan;
        }
        Search::CellBox box;
        box.imin = box.imax = ci;
        box.jmin = box.jmax = cj;
        const float reach = std::max(kSeedReach, grid.CellSize() * 0.75f);
        const auto leg = search.PathToBoxes(at,
                                            [&](CellIndex c) {
                                                const int i = static_cast<int>(c % static_cast<size_t>(grid.Columns()));
                                                const int j = static_cast<int>(c / static_cast<size_t>(grid.Columns()));
                                                return glm::length(grid.CellCentre(i, j) - seed) <= reach;
                                            },
                                            false, {box});
        if (leg.empty()) {
            plan.failure = "no safe path reaches the seed";
            return plan;
        }
        appendLeg(leg, false, RoutePlan::kSeed);
        // Aim at the seed itself, not only at the cell next to it.
        plan.waypoints.back() = seed;
        legStart = seed;
        plan.viaSeed = true;
    }
    for (int n = 0; n < required; ++n) {
        const auto leg = search.Path(
            at,
            [&](CellIndex c) {
                const int cell = grid.At(c);
                return RouteGrid::IsWater(cell) && !drunk[static_cast<size_t>(RouteGrid::PoolOf(cell))] &&
                       search.Deep(c);
            },
            false, poolsOf(LiquidKind::Water));
        if (leg.empty()) {
            plan.failure = "only " + std::to_string(n) + " of the " + std::to_string(required) +
                           " water pools needed can be reached safely";
            plan.waypoints.clear();
            plan.waypointPools.clear();
            plan.poolOrder.clear();
            return plan;
        }
        const int pool = RouteGrid::PoolOf(grid.At(leg.back()));
        drunk[static_cast<size_t>(pool)] = 1;
        plan.poolOrder.push_back(pool);
        appendLeg(leg, false, pool);
        if (RoutePlanner::PolylineLength(plan.waypoints) > bound) {
            plan.failure = "a shorter route is known";
            plan.waypoints.clear();
            plan.waypointPools.clear();
            plan.poolOrder.clear();
            return plan;
        }
    }

    const auto finish = search.Path(
        at, [&](CellIndex c) { return RouteGrid::IsFinish(grid.At(c)) && search.Deep(c); }, true,
        poolsOf(LiquidKind::FinishWater));
    if (finish.empty()) {
        plan.failure = "no safe path reaches the finishing water";
        plan.waypoints.clear();
        plan.waypointPools.clear();
        plan.poolOrder.clear();
        return plan;
    }
    const int finishPool = RouteGrid::PoolOf(grid.At(finish.back()));
    plan.poolOrder.push_back(finishPool);
    appendLeg(finish, true, finishPool);
    plan.length = RoutePlanner::PolylineLength(plan.waypoints);
    plan.found = true;
    return plan;
}

}  // namespace

RoutePlan RoutePlanner::Plan(const LevelDefinition& level, int rootIndex, const RoutePlannerOptions& options) {
    if (rootIndex < 0 || static_cast<size_t>(rootIndex) >= level.roots.size()) {
        RoutePlan plan;
        plan.rootIndex = rootIndex;
        plan.failure = "the level has no root " + std::to_string(rootIndex);
        return plan;
    }
    const Search search(level, options);
    if (options.collectSeed && level.seed) {
        RoutePlan plan = PlanRoot(search, level, rootIndex, true);
        if (plan.found) return plan;
    }
    return PlanRoot(search, level, rootIndex, false);
}

RoutePlan RoutePlanner::PlanBest(const LevelDefinition& level, const RoutePlannerOptions& options) {
    if (level.roots.empty()) {
        RoutePlan none;
        none.failure = "the level has no root";
        return none;
    }
    // One grid serves every root.
    const Search search(level, options);
    RoutePlan best;
    RoutePlan first;
    for (size_t r = 0; r < level.roots.size(); ++r) {
        // A later root is planned only as far as it could still be chosen over the best so far:
        // a plain route must be shorter, a route through the seed too once the best has the seed.
        constexpr float kUnbounded = std::numeric_limits<float>::infinity();
        const float plainBound = r > 0 && best.found ? best.length : kUnbounded;
        const float seedBound = r > 0 && best.found && best.viaSeed ? best.length : kUnbounded;
        // The route through the seed is preferred; the plain one is only planned without it.
        RoutePlan plan;
        if (options.collectSeed && level.seed) plan = PlanRoot(search, level, static_cast<int>(r), true, seedBound);
        if (!plan.found) plan = PlanRoot(search, level, static_cast<int>(r), false, plainBound);
        if (r == 0) first = plan;
        // A route through the seed wins over a shorter one without it.
        const bool better =
            !best.found || plan.viaSeed > best.viaSeed || (plan.viaSeed == best.viaSeed && plan.length < best.length);
        if (plan.found && better) best = std::move(plan);
    }
    return best.found ? best : first;
}

RoutePlan RoutePlanner::PlanIntoPoison(const LevelDefinition& level, int rootIndex) {
    RoutePlan plan;
    plan.rootIndex = rootIndex;
    if (rootIndex < 0 || static_cast<size_t>(rootIndex) >= level.roots.size()) {
        plan.failure = "the level has no root " + std::to_string(rootIndex);
        return plan;
    }
    const glm::vec3 s = level.roots[static_cast<size_t>(rootIndex)].startPoint;
    const glm::vec2 start{s.x, s.y};
    int nearest = -1;
    float best = std::numeric_limits<float>::infinity();
    for (size_t k = 0; k < level.pools.size(); ++k) {
        if (level.pools[k].kind != LiquidKind::Poison) continue;
        const float d = glm::length(LevelGeometry::Centre(level.pools[k].shape) - start);
        if (d < best) {
            best = d;
            nearest = static_cast<int>(k);
        }
    }
    if (nearest < 0) {
        plan.failure = "the level has no poison";
        return plan;
    }
    plan.waypoints = {start, LevelGeometry::Centre(level.pools[static_cast<size_t>(nearest)].shape)};
    plan.waypointPools = {-1, nearest};
    plan.poolOrder = {nearest};
    plan.length = PolylineLength(plan.waypoints);
    plan.found = true;
    return plan;
}

}  // namespace Orvane::Maplewick::Levels
