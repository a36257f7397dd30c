#pragma once
// Joins the holes of a region into its outer outline by a pair of coincident "bridge" edges,
// so that an ear-clipping triangulator that only takes one outline can fill the region.
#include <vector>

#include "platform/Types.h"

class HoleBridge {
public:
    using Outline = std::vector<Engine::Vec2L>;

    /// `outer` is counter-clockwise with y up, each hole clockwise and inside it. Returns one
    /// outline (counter-clockwise) that visits the outer, and each hole, with every bridge
    /// end appearing twice. A hole with fewer than three points, or one that no edge of the
    /// outline can be reached from, is left out (its area stays filled).
    static Outline Merge(const Outline& outer, const std::vector<Outline>& holes);
};
