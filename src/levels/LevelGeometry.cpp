/*
 * Answers plane questions about level shapes: outline, centre, bounds, containment, distance,
 * self-crossing and growth. Ellipses use closed formulas for bounds and containment, while
 * Distance rules out containment first and then measures to an outline of straight edges. Every
 * segment distance goes through OutlineEdge, so prebuilt edges and single queries share the same
 * arithmetic. Nothing is kept between calls. Polygons close implicitly from the last point to the
 * first.
 */
#include "levels/LevelGeometry.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orvane::Maplewick::Levels {

namespace {

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// 1 when c lies to the left of the direction a to b, -1 to the right and 0 on the line, compared
// with zero exactly and without a tolerance.
int Orientation(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    const float v = Cross(b - a, c - a);
    if (v > 0.0f) return 1;
    if (v < 0.0f) return -1;
    return 0;
}

// Only a bounding box test, so it is right only for a p already known to be in line with a and b;
// SegmentsTouch asks after an orientation of 0.
bool OnSegment(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

bool SegmentsTouch(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
    const int o1 = Orientation(a, b, c);
    const int o2 = Orientation(a, b, d);
    const int o3 = Orientation(c, d, a);
    const int o4 = Orientation(c, d, b);
    // Each segment's ends fall on different sides of the other's line, so they meet. Segments all
    // on one line give four zeros and are left to the box tests below.
    if (o1 != o2 && o3 != o4) return true;
    if (o1 == 0 && OnSegment(a, b, c)) return true;
    if (o2 == 0 && OnSegment(a, b, d)) return true;
    if (o3 == 0 && OnSegment(c, d, a)) return true;
    if (o4 == 0 && OnSegment(c, d, b)) return true;
    return false;
}

bool PolygonContains(const std::vector<glm::vec2>& poly, glm::vec2 p) {
    bool inside = false;
    const size_t n = poly.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const glm::vec2 a = poly[i];
        const glm::vec2 b = poly[j];
        // Settles border points first, because the crossing count below could put them on either
        // side.
        if (LevelGeometry::DistanceToSegment(p, a, b) <= 1e-5f) return true;
        // Counts edges crossed by a ray towards +x. Being strict at one end only, it counts a
        // vertex level with p once where the outline passes through, and it skips horizontal
        // edges, which would divide by zero. In the square (0,0) to (2,2), point (1,1) has
        // crossings at x = 2 and x = 0; only the first toggles, so it is inside.
        if ((a.y > p.y) != (b.y > p.y)) {
            const float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

}  // namespace

std::vector<glm::vec2> LevelGeometry::Outline(const Shape& shape, int ellipseSegments) {
    if (shape.kind == Shape::Kind::Polygon) return shape.points;
    std::vector<glm::vec2> out;
    const int n = std::max(ellipseSegments, 8);
    out.reserve(static_cast<size_t>(n));
    const float rot = glm::radians(shape.rotationDegrees);
    const float c = std::cos(rot);
    const float s = std::sin(rot);
    for (int i = 0; i < n; ++i) {
        const float a = 2.0f * 3.14159265358979f * static_cast<float>(i) / static_cast<float>(n);
        const glm::vec2 local{shape.radii.x * std::cos(a), shape.radii.y * std::sin(a)};
        out.push_back(shape.center + glm::vec2{local.x * c - local.y * s, local.x * s + local.y * c});
    }
    return out;
}

glm::vec2 LevelGeometry::Centre(const Shape& shape) {
    if (shape.kind == Shape::Kind::Ellipse) return shape.center;
    const auto& p = shape.points;
    if (p.empty()) return {0.0f, 0.0f};
    double area = 0.0;
    double cx = 0.0;
    double cy = 0.0;
    for (size_t i = 0; i < p.size(); ++i) {
        const glm::vec2 a = p[i];
        const glm::vec2 b = p[(i + 1) % p.size()];
        const double cr = static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
        area += cr;
        cx += (a.x + b.x) * cr;
        cy += (a.y + b.y) * cr;
    }
    // `area` holds twice the signed area, hence the divisor 3 below in place of 6. The unit square
    // sums to area 2 and cx 3, giving 3 / (3 * 2) = 0.5. Winding cancels out, since both sums
    // change sign.
    if (std::abs(area) < 1e-12) {
        glm::vec2 sum{0.0f, 0.0f};
        for (const auto& q : p) sum += q;
        return sum / static_cast<float>(p.size());
    }
    return {static_cast<float>(cx / (3.0 * area)), static_cast<float>(cy / (3.0 * area))};
}

Bounds2 LevelGeometry::BoundsOf(const Shape& shape) {
    if (shape.kind == Shape::Kind::Ellipse) {
        // Exact bounds of a rotated ellipse.
        const float rot = glm::radians(shape.rotationDegrees);
        const float c = std::cos(rot);
        const float s = std::sin(rot);
        const float hx = std::sqrt(shape.radii.x * shape.radii.x * c * c + shape.radii.y * shape.radii.y * s * s);
        const float hy = std::sqrt(shape.radii.x * shape.radii.x * s * s + shape.radii.y * shape.radii.y * c * c);
        return {shape.center - glm::vec2{hx, hy}, shape.center + glm::vec2{hx, hy}};
    }
    Bounds2 b;
    if (shape.points.empty()) return b;
    b.lower = b.upper = shape.points.front();
    for (const auto& q : shape.points) {
        b.lower = glm::min(b.lower, q);
        b.upper = glm::max(b.upper, q);
    }
    return b;
}

bool LevelGeometry::Contains(const Shape& shape, glm::vec2 point) {
    if (shape.kind == Shape::Kind::Ellipse) {
        // Flat ellipses contain nothing, and the divisions by the radii below stay defined.
        if (shape.radii.x <= 0.0f || shape.radii.y <= 0.0f) return false;
        // Turns the point back by the ellipse's rotation instead of turning the ellipse, so the
        // test runs along its own axes.
        const float rot = glm::radians(-shape.rotationDegrees);
        const glm::vec2 d = point - shape.center;
        const float c = std::cos(rot);
        const float s = std::sin(rot);
        const glm::vec2 local{d.x * c - d.y * s, d.x * s + d.y * c};
        const float u = local.x / shape.radii.x;
        const float v = local.y / shape.radii.y;
        return u * u + v * v <= 1.0f;
    }
    if (shape.points.size() < 3) return false;
    return PolygonContains(shape.points, point);
}

float LevelGeometry::Distance(const Shape& shape, glm::vec2 point) {
    if (Contains(shape, point)) return 0.0f;
    // The ellipse's outline points lie on the curve and its chords inside it, so the result can be
    // slightly larger than the true distance. A polygon without points yields infinity.
    const auto outline = Outline(shape, 96);
    float best = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < outline.size(); ++i) {
        best = std::min(best, DistanceToSegment(point, outline[i], outline[(i + 1) % outline.size()]));
    }
    return best;
}

float LevelGeometry::SignedArea(const std::vector<glm::vec2>& polygon) {
    double area = 0.0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 a = polygon[i];
        const glm::vec2 b = polygon[(i + 1) % polygon.size()];
        area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return static_cast<float>(area * 0.5);
}

bool LevelGeometry::SelfIntersects(const std::vector<glm::vec2>& polygon) {
    const size_t n = polygon.size();
    if (n < 4) {
        // A triangle cannot cross itself; repeated points still make it degenerate.
        for (size_t i = 0; i < n; ++i)
            for (size_t j = i + 1; j < n; ++j)
                if (polygon[i] == polygon[j]) return true;
        return false;
    }
    for (size_t i = 0; i < n; ++i) {
        const glm::vec2 a = polygon[i];
        const glm::vec2 b = polygon[(i + 1) % n];
        for (size_t j = i + 1; j < n; ++j) {
            // Neighbours share a corner and would always touch. A first point repeated at the end
            // is reported as a crossing, because the edge arriving there is no longer a neighbour
            // of edge 0.
            const bool neighbours = (j == i + 1) || (i == 0 && j == n - 1);
            if (neighbours) continue;
            if (SegmentsTouch(a, b, polygon[j], polygon[(j + 1) % n])) return true;
        }
    }
    return false;
}

// A zero-length edge keeps len2 at 0, which makes SquaredDistance measure to `from` without
// dividing.
OutlineEdge OutlineEdge::Between(glm::vec2 from, glm::vec2 to) {
    const glm::vec2 ab = to - from;
    return {from, ab, glm::dot(ab, ab)};
}

float LevelGeometry::DistanceToSegment(glm::vec2 point, glm::vec2 a, glm::vec2 b) {
    return std::sqrt(OutlineEdge::Between(a, b).SquaredDistance(point));
}

std::vector<OutlineEdge> LevelGeometry::Edges(const std::vector<glm::vec2>& outline) {
    std::vector<OutlineEdge> edges;
    edges.reserve(outline.size());
    for (size_t i = 0; i < outline.size(); ++i)
        edges.push_back(OutlineEdge::Between(outline[i], outline[(i + 1) % outline.size()]));
    return edges;
}

std::vector<glm::vec2> LevelGeometry::Grown(const std::vector<glm::vec2>& poly, float d) {
    using Vec2 = glm::vec2;
    double area = 0;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        area += double(poly[j].x) * poly[i].y - double(poly[i].x) * poly[j].y;
    // Only the sign of the sum matters here; it flips the normals of a clockwise outline.
    const float outward = area > 0 ? 1.0f : -1.0f;  // counter-clockwise: outward is to the right of each edge
    std::vector<Vec2> out;
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 prev = poly[(i + n - 1) % n], cur = poly[i], next = poly[(i + 1) % n];
        // Unit normal pointing out of the outline: the counter-clockwise edge (0,0) to (1,0) gives
        // (0,-1). Repeated points give a zero vector instead of a division by zero.
        auto normal = [&](Vec2 a, Vec2 b) {
            Vec2 e = b - a;
            float len = glm::length(e);
            return len > 0 ? Vec2(e.y, -e.x) / len * outward : Vec2(0);
        };
        Vec2 m = normal(prev, cur) + normal(cur, next);
        float len = glm::length(m);
        // The two normals cancel where the outline doubles back on itself, leaving no direction to
        // push in, so the point stays put.
        if (len < 1e-4f) {
            out.push_back(cur);
            continue;
        }
        m /= len;
        // The cosine of half the turn between the two edges; dividing by it moves both edges out
        // by the full `d`. A square corner has 0.707 and moves 1.414 d. The floor of 0.5 limits
        // the move to 2 d, so at corners sharper than 60 degrees the edges move out by less than
        // `d`.
        float cosHalf = std::max(0.5f, glm::dot(m, normal(cur, next)));
        out.push_back(cur + m * (d / cosHalf));
    }
    return out;
}

std::vector<glm::vec2> LevelGeometry::Local(const std::vector<glm::vec2>& world, glm::vec2 origin) {
    std::vector<glm::vec2> out;
    out.reserve(world.size());
    for (glm::vec2 p : world) out.push_back(p - origin);
    return out;
}

}  // namespace Orvane::Maplewick::Levels
