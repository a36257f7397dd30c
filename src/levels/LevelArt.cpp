/*
 * Turns outlines into coloured triangles appended to a mesh. Strokes, discs and plain polygons all
 * end in AddPolygonGradient, the one place that adds vertices, colours and triangles, so these
 * stay in step and several shapes can share a mesh. Circle supplies outlines, and Inside tests a
 * point against one without needing a mesh.
 */
#include "levels/LevelArt.h"

#include <algorithm>
#include <cmath>

#include "terrain/Triangulate.h"

namespace Orvane::Maplewick::Levels {
using Engine::Color;
using Engine::Vec2;
using Engine::Vec3;

namespace {
// Shoelace sum: positive for a counter-clockwise outline, negative for a clockwise one.
float SignedArea(const std::vector<Vec2>& p) {
    double a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += double(p[j].x) * p[i].y - double(p[i].x) * p[j].y;
    return static_cast<float>(a * 0.5);
}
Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void LevelArt::AddPolygonGradient(Engine::Mesh& mesh, const std::vector<Vec2>& outline, Color top, Color bottom,
                                  float z) {
    if (outline.size() < 3) return;
    std::vector<Vec2> cw = outline;
    if (SignedArea(cw) > 0) std::reverse(cw.begin(), cw.end());  // the triangulator wants clockwise
    float lo = cw[0].y, hi = cw[0].y;
    for (Vec2 p : cw) {
        lo = std::min(lo, p.y);
        hi = std::max(hi, p.y);
    }
    // The triangulator's indices count from this outline's first vertex, so they are shifted past
    // what the mesh already held: with 8 vertices there, index 2 becomes 10.
    int base = static_cast<int>(mesh.vertices.size());
    std::vector<Vec3> local;
    for (Vec2 p : cw) {
        local.push_back({p.x, p.y, z});
        // 0 at the highest point, 1 at the lowest; a flat outline takes the top colour instead of
        // dividing by zero.
        float t = hi > lo ? (hi - p.y) / (hi - lo) : 0.0f;
        mesh.vertices.push_back({p.x, p.y, z});
        mesh.colors.push_back(Lerp(top, bottom, t));
    }
    std::vector<int> tris;
    Triangulate::Execute(local, 0, static_cast<int>(local.size()), tris);
    for (int i : tris) mesh.triangles.push_back(base + i);
}

void LevelArt::AddPolygon(Engine::Mesh& mesh, const std::vector<Vec2>& outline, Color color, float z) {
    AddPolygonGradient(mesh, outline, color, color, z);
}

void LevelArt::AddStroke(Engine::Mesh& mesh, Vec2 a, Vec2 b, float width, Color color, float z) {
    Vec2 d = b - a;
    float len = glm::length(d);
    // The normal below divides by the length, so a stroke without one adds nothing.
    if (len <= 0) return;
    Vec2 n = Vec2(-d.y, d.x) / len * (width * 0.5f);
    AddPolygon(mesh, {a + n, b + n, b - n, a - n}, color, z);
}

void LevelArt::AddDisc(Engine::Mesh& mesh, Vec2 centre, float radius, Color color, float z, int segments) {
    AddPolygon(mesh, Circle(centre, {radius, radius}, segments), color, z);
}

std::vector<Vec2> LevelArt::Circle(Vec2 centre, Vec2 radii, int segments, float rotation) {
    std::vector<Vec2> out;
    float c = std::cos(rotation), s = std::sin(rotation);
    for (int i = 0; i < segments; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
        Vec2 p{std::cos(a) * radii.x, std::sin(a) * radii.y};
        out.push_back(centre + Vec2(p.x * c - p.y * s, p.x * s + p.y * c));
    }
    return out;
}

bool LevelArt::Inside(const std::vector<Vec2>& poly, Vec2 p) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        // Counts the edges crossed by a ray towards +x; an odd count means inside. Horizontal
        // edges fail the first test, so the division never meets zero.
        if (((poly[i].y > p.y) != (poly[j].y > p.y)) &&
            (p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x))
            in = !in;
    }
    return in;
}

}  // namespace Orvane::Maplewick::Levels
