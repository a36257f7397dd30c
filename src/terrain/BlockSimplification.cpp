/*
 * Turns a closed block outline into fewer points and open collider chains. Execute first lets the
 * recursive pass mark removable points, then copies the rest together with a bit mask of the block
 * sides each lies on. Neighbouring masks then decide where a chain ends. The recursion never marks
 * the first or last point, so at least two remain.
 */
#include "terrain/BlockSimplification.h"

#include "terrain/VectorEx.h"

// A corner carries two bits, so it matches neighbours on both of its sides: in a block from (0,0)
// to (100,100), (0,0) gives 1 | 4 = 5, which shares a bit with (0,40) = 1 and with (40,0) = 4.
int BlockSimplification::GetMask(Engine::Vec2L p, const Inputs& in) {
    int mask = 0;
    if (p.x == in.currentLowerPoint.x) mask |= 1;
    if (p.x == in.currentUpperPoint.x) mask |= 2;
    if (p.y == in.currentLowerPoint.y) mask |= 4;
    if (p.y == in.currentUpperPoint.y) mask |= 8;
    return mask;
}

bool BlockSimplification::PointNotLieOnEdges(Engine::Vec2L p, const Inputs& in) {
    return p.x - in.currentLowerPoint.x > in.epsilon && p.y - in.currentLowerPoint.y > in.epsilon &&
           in.currentUpperPoint.x - p.x > in.epsilon && in.currentUpperPoint.y - p.y > in.epsilon;
}

void BlockSimplification::RamerDouglasPeucker(const std::vector<Engine::Vec2L>& inPolygon, std::vector<int>& mask,
                                              int a, int b, int& removeCount, const Inputs& in) {
    if (b - a < 2) return;
    const VectorEx::Line line(inPolygon[a], inPolygon[b]);
    float maxDistance = 0.0f;
    int index = 0;
    for (int i = a + 1; i < b; ++i) {
        const float d = line.GetDistance(inPolygon[i]);
        if (d > maxDistance) {
            maxDistance = d;
            index = i;
        }
    }
    // The farthest point becomes an end of both halves, and ends are never marked, so it survives.
    // With tolerance 5 and distances 2, 9, 3 the split falls on the 9.
    if (maxDistance > static_cast<float>(in.epsilon)) {
        RamerDouglasPeucker(inPolygon, mask, a, index, removeCount, in);
        RamerDouglasPeucker(inPolygon, mask, index, b, removeCount, in);
        return;
    }
    for (int i = a + 1; i < b; ++i) {
        // Points near a side stay even on a straight run, which preserves the exact side
        // coordinates GetMask compares.
        if (PointNotLieOnEdges(inPolygon[i], in)) {
            mask[i] = 1;
            ++removeCount;
        }
    }
}

std::vector<Engine::Vec2L> BlockSimplification::Execute(const std::vector<Engine::Vec2L>& inPolygon,
                                                        std::vector<Polyline>& outEdges, const Inputs& in) {
    const int n = static_cast<int>(inPolygon.size());
    if (n < 2) return {};

    std::vector<int> removal(n, 0);
    int removeCount = 0;
    if (in.epsilon >= 1) RamerDouglasPeucker(inPolygon, removal, 0, n - 1, removeCount, in);

    std::vector<Engine::Vec2L> kept;
    std::vector<int> masks;
    kept.reserve(n - removeCount);
    masks.reserve(n - removeCount);
    for (int i = 0; i < n; ++i) {
        if (removal[i] == 1) continue;
        kept.push_back(inPolygon[i]);
        masks.push_back(GetMask(inPolygon[i], in));
    }

    const int m = static_cast<int>(kept.size());
    Polyline chain;
    // A segment whose two ends share an edge bit runs along a block edge, where the neighbour
    // continues the ground: the chain breaks there.
    auto breakChain = [&]() {
        if (chain.size() < 2) {
            chain.clear();
        } else {
            outEdges.push_back(std::move(chain));
            chain = Polyline();
        }
    };
    // For masks 5, 9, 0, 10, 6 (a square with a dent in its top) the breaks at 9 and 6 leave one
    // chain of three points, 9, 0, 10; the single points left over are dropped.
    for (int k = 0; k < m; ++k) {
        const int prev = (m + k - 1) % m;
        if ((masks[k] & masks[prev]) != 0) breakChain();
        chain.push_back(VectorEx::ToVec2(kept[k]));
    }
    // The closing segment from the last kept point to the first needs its own test, since the loop
    // only pushed the first point as a start.
    if ((masks[0] & masks[m - 1]) != 0) breakChain();
    chain.push_back(VectorEx::ToVec2(kept[0]));
    if (chain.size() >= 2) outEdges.push_back(std::move(chain));
    return kept;
}
