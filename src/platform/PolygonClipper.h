#pragma once
// Boolean operations on integer polygons. The only place that knows the clipping library.
#include <vector>

#include "platform/Types.h"

namespace Engine {

/// A closed outline; the last point connects back to the first.
using Path = std::vector<Vec2L>;

/// One filled region: its outer outline (counter-clockwise with y up) and the holes cut into it
/// (clockwise). Islands lying inside a hole are regions of their own.
struct PolygonWithHoles {
    Path outer;
    std::vector<Path> holes;
};

class PolygonClipper {
public:
    /// The area covered by `subject` but not by `clip`, both read with the non-zero fill rule.
    /// Coordinates must lie within +-2^62. Degenerate input (fewer than three points) is
    /// treated as covering nothing. Returns an empty list when nothing is left.
    static std::vector<PolygonWithHoles> Difference(const std::vector<Path>& subject, const Path& clip);

    /// Repairs a set of outlines whose holes may poke out of their outer outline (after each was
    /// thinned on its own): the ground is where counter-clockwise outlines outnumber clockwise
    /// ones. Valid input comes back with the same points.
    static std::vector<PolygonWithHoles> Normalize(const std::vector<Path>& outlines);

    /// Signed area of an outline: positive when counter-clockwise with y up.
    static double SignedArea(const Path& path);

    /// Area covered by the union of the outlines, each counted as filled whatever its
    /// orientation.
    static double UnionArea(const std::vector<Path>& paths);
};

}  // namespace Engine
