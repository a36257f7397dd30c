#pragma once
// Thins a block outline (Ramer-Douglas-Peucker) while keeping the points on the block's own
// edges, and splits the outline into the polyline chains that get colliders.
#include <vector>

#include "platform/Types.h"

class BlockSimplification {
public:
    using Polyline = std::vector<Engine::Vec2>;

    /// Tolerance in scaled units; below 1 nothing is removed. Set before each block update.
    static long long epsilon;
    /// Rectangle whose sides count as block edges for the next `Execute`.
    static Engine::Vec2L currentLowerPoint;
    static Engine::Vec2L currentUpperPoint;

    /// Bit 0: on the left side, bit 1: right, bit 2: bottom, bit 3: top (exact equality).
    static int GetMask(Engine::Vec2L p);

    /// True when p lies more than `epsilon` inside the current rectangle on all four sides.
    static bool PointNotLieOnEdges(Engine::Vec2L p);

    /// Marks (mask[i] = 1) the points strictly between a and b that the tolerance lets go.
    static void RamerDouglasPeucker(const std::vector<Engine::Vec2L>& inPolygon, std::vector<int>& mask, int a, int b,
                                    int& removeCount);

    /// Simplifies one closed outline and appends its collider chains (world units) to
    /// `outEdges`, leaving out the stretches along block edges. Returns the kept points, or
    /// an empty list (appending nothing) when the outline has fewer than two points.
    static std::vector<Engine::Vec2L> Execute(const std::vector<Engine::Vec2L>& inPolygon,
                                              std::vector<Polyline>& outEdges);
};
