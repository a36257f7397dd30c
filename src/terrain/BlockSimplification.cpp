#include "terrain/BlockSimplification.h"

#include "terrain/VectorEx.h"

long long BlockSimplification::epsilon = 0;
Engine::Vec2L BlockSimplification::currentLowerPoint{0, 0};
Engine::Vec2L BlockSimplification::currentUpperPoint{0, 0};

int BlockSimplification::GetMask(Engine::Vec2L p) {
    int mask = 0;
    if (p.x == currentLowerPoint.x) mask |= 1;
    if (p.x == currentUpperPoint.x) mask |= 2;
    if (p.y == currentLowerPoint.y) mask |= 4;
    if (p.y == currentUpperPoint.y) mask |= 8;
    return mask;
}

bool BlockSimplification::PointNotLieOnEdges(Engine::Vec2L p) {
    return p.x - currentLowerPoint.x > epsilon && p.y - currentLowerPoint.y > epsilon &&
           currentUpperPoint.x - p.x > epsilon && currentUpperPoint.y - p.y > epsilon;
}

void BlockSimplification::RamerDouglasPeucker(const std::vector<Engine::Vec2L>& inPolygon, std::vector<int>& mask,
                                              int a, int b, int& removeCount) {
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
    if (maxDistance > static_cast<float>(epsilon)) {
        RamerDouglasPeucker(inPolygon, mask, a, index, removeCount);
        RamerDouglasPeucker(inPolygon, mask, index, b, removeCount);
        return;
    }
    for (int i = a + 1; i < b; ++i) {
        if (PointNotLieOnEdges(inPolygon[i])) {
            mask[i] = 1;
            ++removeCount;
        }
    }
}

std::vector<Engine::Vec2L> BlockSimplification::Execute(const std::vector<Engine::Vec2L>& inPolygon,
                                                        std::vector<Polyline>& outEdges) {
    const int n = static_cast<int>(inPolygon.size());
    if (n < 2) return {};

    std::vector<int> removal(n, 0);
    int removeCount = 0;
    if (epsilon >= 1) RamerDouglasPeucker(inPolygon, removal, 0, n - 1, removeCount);

    std::vector<Engine::Vec2L> kept;
    std::vector<int> masks;
    kept.reserve(n - removeCount);
    masks.reserve(n - removeCount);
    for (int i = 0; i < n; ++i) {
        if (removal[i] == 1) continue;
        kept.push_back(inPolygon[i]);
        masks.push_back(GetMask(inPolygon[i]));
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
    for (int k = 0; k < m; ++k) {
        const int prev = (m + k - 1) % m;
        if ((masks[k] & masks[prev]) != 0) breakChain();
        chain.push_back(VectorEx::ToVec2(kept[k]));
    }
    if ((masks[0] & masks[m - 1]) != 0) breakChain();
    chain.push_back(VectorEx::ToVec2(kept[0]));
    if (chain.size() >= 2) outEdges.push_back(std::move(chain));
    return kept;
}
