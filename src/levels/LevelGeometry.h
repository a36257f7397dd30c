#pragma once

// Plane geometry on the shapes of a level file, shared by the loader's range checks and the
// route check. Ellipses are handled exactly where that is cheap (containment) and through a
// fine outline elsewhere.

#include "levels/LevelDefinition.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <vector>

namespace Orvane::Maplewick::Levels {

struct Bounds2 {
    glm::vec2 lower{0.0f, 0.0f};
    glm::vec2 upper{0.0f, 0.0f};
};

// One edge of an outline with what a distance test needs, kept for tests that meet the same edge
// many times.
struct OutlineEdge {
    glm::vec2 a{0.0f, 0.0f};
    glm::vec2 ab{0.0f, 0.0f};  // from a to the edge's other end
    float len2 = 0.0f;

    static OutlineEdge Between(glm::vec2 from, glm::vec2 to);
    // The squared distance from a point; comparisons on it agree exactly with DistanceToSegment.
    // Inline: it runs for every cell near every outline.
    float SquaredDistance(glm::vec2 point) const {
        // The nearest point of the edge's line, kept to the edge. Where it falls past an end the
        // quotient is not needed: it would be clamped to that end.
        float t = 0.0f;
        if (len2 > 0.0f) {
            const float along = glm::dot(point - a, ab);
            t = along <= 0.0f ? 0.0f : along >= len2 ? 1.0f : along / len2;
        }
        const glm::vec2 d = point - (a + ab * t);
        return glm::dot(d, d);
    }
};

class LevelGeometry {
public:
    // The outline as a polygon; an ellipse becomes `ellipseSegments` points, counter-clockwise.
    static std::vector<glm::vec2> Outline(const Shape& shape, int ellipseSegments = 48);
    // Ellipse centre, or the area centroid of a polygon (vertex mean when the area is zero).
    static glm::vec2 Centre(const Shape& shape);
    static Bounds2 BoundsOf(const Shape& shape);
    // Inside or on the border.
    static bool Contains(const Shape& shape, glm::vec2 point);
    // 0 inside the shape, otherwise the distance to its outline.
    static float Distance(const Shape& shape, glm::vec2 point);

    // Signed area: positive for counter-clockwise outlines.
    static float SignedArea(const std::vector<glm::vec2>& polygon);
    // Whether two edges that are not neighbours touch or cross.
    static bool SelfIntersects(const std::vector<glm::vec2>& polygon);
    static float DistanceToSegment(glm::vec2 point, glm::vec2 a, glm::vec2 b);
    // The closed outline's edges, from each point to the next.
    static std::vector<OutlineEdge> Edges(const std::vector<glm::vec2>& outline);
    // The outline pushed outward by `d` (mitred corners, capped), for either winding.
    static std::vector<glm::vec2> Grown(const std::vector<glm::vec2>& polygon, float d);
    // The points relative to `origin`.
    static std::vector<glm::vec2> Local(const std::vector<glm::vec2>& world, glm::vec2 origin);
};

}  // namespace Orvane::Maplewick::Levels
