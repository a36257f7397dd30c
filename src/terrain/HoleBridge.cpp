#include "terrain/HoleBridge.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

using Engine::Vec2L;
using Wide = __int128;

// Cross product of (b - a) x (c - a), exact for any 64-bit coordinates the clipper accepts.
Wide Cross(Vec2L a, Vec2L b, Vec2L c) {
    return static_cast<Wide>(b.x - a.x) * static_cast<Wide>(c.y - a.y) -
           static_cast<Wide>(b.y - a.y) * static_cast<Wide>(c.x - a.x);
}

// Whether the segment from outline vertex i towards m leaves i into the outline's interior
// (interior on the left of every edge). Needed when a bridge end appears twice in the outline.
bool LeavesInward(const HoleBridge::Outline& outline, size_t i, Vec2L m) {
    const size_t n = outline.size();
    const Vec2L a = outline[(i + n - 1) % n];
    const Vec2L p = outline[i];
    const Vec2L b = outline[(i + 1) % n];
    if (Cross(a, p, b) >= 0) {
        // Convex corner: m must lie left of a->p and left of p->b.
        return Cross(p, b, m) > 0 && Cross(a, p, m) > 0;
    }
    // Reflex corner: anything but the exterior wedge between the two edges.
    return !(Cross(p, a, m) <= 0 && Cross(p, b, m) >= 0);
}

bool InTriangle(double ax, double ay, double bx, double by, double cx, double cy, double px, double py) {
    const double d1 = (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    const double d2 = (cx - bx) * (py - by) - (cy - by) * (px - bx);
    const double d3 = (ax - cx) * (py - cy) - (ay - cy) * (px - cx);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0;
    const bool pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

// Index of the outline vertex that hole point m is joined to, or npos when none is found.
// A ray from m towards +x meets the nearest outline edge at I; the bridge goes to that edge's
// end farther in x, unless a reflex vertex inside triangle (m, I, that end) would block the
// view, in which case the blocking vertex at the smallest angle to the ray is taken.
size_t FindBridgeVertex(const HoleBridge::Outline& outline, Vec2L m) {
    constexpr size_t npos = static_cast<size_t>(-1);
    const size_t n = outline.size();
    double bestX = std::numeric_limits<double>::infinity();
    size_t candidate = npos;
    for (size_t i = 0; i < n; ++i) {
        const Vec2L a = outline[i];
        const Vec2L b = outline[(i + 1) % n];
        if ((a.y > m.y && b.y > m.y) || (a.y < m.y && b.y < m.y)) continue;
        double ix;
        size_t end;
        if (a.y == b.y) {
            // Edge on the ray's line: it is met at its nearer end.
            if (std::max(a.x, b.x) < m.x) continue;
            const bool aNear = (a.x >= m.x) && (b.x < m.x || a.x <= b.x);
            ix = static_cast<double>(aNear ? a.x : b.x);
            end = aNear ? i : (i + 1) % n;
        } else {
            ix = static_cast<double>(a.x) +
                 static_cast<double>(m.y - a.y) * static_cast<double>(b.x - a.x) / static_cast<double>(b.y - a.y);
            if (ix < static_cast<double>(m.x)) continue;
            if (a.y == m.y && static_cast<double>(a.x) == ix) {
                end = i;
            } else if (b.y == m.y && static_cast<double>(b.x) == ix) {
                end = (i + 1) % n;
            } else {
                end = (a.x > b.x) ? i : (i + 1) % n;
            }
        }
        const bool throughVertex = outline[end].y == m.y && static_cast<double>(outline[end].x) == ix;
        // Among equally near hits, prefer the one that goes through a vertex the bridge can
        // leave inward (a doubled bridge end is visited twice, only one copy faces m).
        if (ix < bestX || (ix == bestX && throughVertex && LeavesInward(outline, end, m))) {
            bestX = ix;
            candidate = end;
        }
    }
    if (candidate == npos) return npos;
    const Vec2L p = outline[candidate];
    if (p.y == m.y && static_cast<double>(p.x) == bestX) return candidate;

    // Reflex vertices inside (m, I, p) hide p; take the one closest in angle to the ray.
    const double mx = static_cast<double>(m.x), my = static_cast<double>(m.y);
    const double px = static_cast<double>(p.x), py = static_cast<double>(p.y);
    size_t best = candidate;
    double bestTan = std::numeric_limits<double>::infinity();
    double bestDist = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < n; ++i) {
        if (i == candidate) continue;
        const Vec2L v = outline[i];
        if (v.x < m.x) continue;
        const double vx = static_cast<double>(v.x), vy = static_cast<double>(v.y);
        if (!InTriangle(mx, my, bestX, my, px, py, vx, vy)) continue;
        const Vec2L prev = outline[(i + n - 1) % n];
        const Vec2L next = outline[(i + 1) % n];
        if (Cross(prev, v, next) > 0 && !(v.x == p.x && v.y == p.y)) continue;  // convex: cannot block
        if (!LeavesInward(outline, i, m)) continue;
        const double tan = std::fabs(vy - my) / (vx - mx);
        const double dist = (vx - mx) * (vx - mx) + (vy - my) * (vy - my);
        if (tan < bestTan || (tan == bestTan && dist < bestDist)) {
            best = i;
            bestTan = tan;
            bestDist = dist;
        }
    }
    return best;
}

}  // namespace

HoleBridge::Outline HoleBridge::Merge(const Outline& outer, const std::vector<Outline>& holes) {
    Outline merged = outer;
    if (merged.size() < 3) return merged;

    // Holes reaching farthest right go first, so that every later ray meets either the outer
    // or a hole that is already joined.
    std::vector<size_t> order;
    std::vector<size_t> rightmost(holes.size(), 0);
    for (size_t h = 0; h < holes.size(); ++h) {
        if (holes[h].size() < 3) continue;
        const Outline& hole = holes[h];
        for (size_t i = 1; i < hole.size(); ++i) {
            const Vec2L v = hole[i], r = hole[rightmost[h]];
            if (v.x > r.x || (v.x == r.x && v.y < r.y)) rightmost[h] = i;
        }
        order.push_back(h);
    }
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return holes[a][rightmost[a]].x > holes[b][rightmost[b]].x; });

    for (size_t h : order) {
        const Outline& hole = holes[h];
        const size_t mi = rightmost[h];
        const size_t pi = FindBridgeVertex(merged, hole[mi]);
        if (pi == static_cast<size_t>(-1)) continue;
        Outline next;
        next.reserve(merged.size() + hole.size() + 2);
        next.insert(next.end(), merged.begin(), merged.begin() + static_cast<long>(pi) + 1);
        for (size_t k = 0; k <= hole.size(); ++k) next.push_back(hole[(mi + k) % hole.size()]);
        next.push_back(merged[pi]);
        next.insert(next.end(), merged.begin() + static_cast<long>(pi) + 1, merged.end());
        merged = std::move(next);
    }
    return merged;
}
