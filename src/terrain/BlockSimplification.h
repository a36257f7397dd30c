#pragma once
// Thins a block outline (Ramer-Douglas-Peucker) while keeping the points on the block's own
// edges, and splits the outline into the polyline chains that get colliders. Its inputs (the
// tolerance and the block rectangle) come with each call, so nothing carries over from one
// block or one terrain to the next.
#include <vector>

#include "platform/Types.h"

class BlockSimplification {
public:
    using Polyline = std::vector<Engine::Vec2>;

    /// The block being simplified.
    struct Inputs {
        /// Tolerance in scaled units; below 1 nothing is removed.
        long long epsilon = 0;
        /// Rectangle whose sides count as block edges.
        Engine::Vec2L currentLowerPoint{0, 0};
        Engine::Vec2L currentUpperPoint{0, 0};
    };

    /// Bit 0: on the left side, bit 1: right, bit 2: bottom, bit 3: top (exact equality).
    static int GetMask(Engine::Vec2L p, const Inputs& in);

    /// True when p lies more than `epsilon` inside the rectangle on all four sides.
    static bool PointNotLieOnEdges(Engine::Vec2L p, const Inputs& in);

    /// Marks (mask[i] = 1) the points strictly between a and b that the tolerance lets go.
    static void RamerDouglasPeucker(const std::vector<Engine::Vec2L>& inPolygon, std::vector<int>& mask, int a, int b,
                                    int& removeCount, const Inputs& in);

    /// Simplifies one closed outline and appends its collider chains (world units) to
    /// `outEdges`, leaving out the stretches along block edges. Returns the kept points, or
    /// an empty list (appending nothing) when the outline has fewer than two points.
    static std::vector<Engine::Vec2L> Execute(const std::vector<Engine::Vec2L>& inPolygon,
                                              std::vector<Polyline>& outEdges, const Inputs& in);
};
