/*
 * Splits an outline into triangles by repeatedly cutting off a corner that turns clockwise and
 * holds no other remaining vertex. Execute walks three neighbouring indices around the outline and
 * uses the two predicates to test each corner.
 */
#include "terrain/Triangulate.h"

// The sign of the cross product gives the turn: (0,0), (0,1), (1,0) yields -1, so clockwise. Zero
// passes too, which lets collinear corners be removed.
bool Triangulate::TriangleIsClockwise(Engine::Vec2 A, Engine::Vec2 B, Engine::Vec2 C) {
    return (B.x - A.x) * (C.y - A.y) - (B.y - A.y) * (C.x - A.x) <= 0.0f;
}

// P is inside when it lies on the same side of all three edges, so either winding works.
bool Triangulate::TriangleContainsPoint(Engine::Vec2 A, Engine::Vec2 B, Engine::Vec2 C, Engine::Vec2 P) {
    const float dAB = (B.x - A.x) * (P.y - A.y) - (B.y - A.y) * (P.x - A.x);
    const float dBC = (C.x - B.x) * (P.y - B.y) - (C.y - B.y) * (P.x - B.x);
    const float dCA = (A.x - C.x) * (P.y - C.y) - (A.y - C.y) * (P.x - C.x);
    return (dAB > 0.0f && dBC > 0.0f && dCA > 0.0f) || (dAB < 0.0f && dBC < 0.0f && dCA < 0.0f);
}

void Triangulate::Execute(const std::vector<Engine::Vec3>& vertices, int begin, int end, std::vector<int>& triangles) {
    const int n = end - begin;
    if (n == 3) {
        triangles.push_back(begin);
        triangles.push_back(begin + 1);
        triangles.push_back(begin + 2);
        return;
    }
    if (n < 3) return;

    std::vector<bool> removed(n, false);
    int remaining = n;
    int budget = 3 * n;
    // Next index still in the outline, wrapping from end to begin; the probe count bounds the
    // search.
    auto next = [&](int i) {
        int j = i;
        for (int probe = 0; probe < n; ++probe) {
            j = (j + 1 < end) ? j + 1 : begin;
            if (!removed[j - begin]) return j;
        }
        return j;
    };
    auto xy = [&](int i) { return Engine::Vec2(vertices[i].x, vertices[i].y); };

    int i0 = begin, i1 = begin + 1, i2 = begin + 2;
    do {
        const Engine::Vec2 A = xy(i0), B = xy(i1), C = xy(i2);
        bool ear = TriangleIsClockwise(A, B, C);
        for (int k = begin; ear && k < end; ++k) {
            if (k == i0 || k == i1 || k == i2 || removed[k - begin]) continue;
            if (TriangleContainsPoint(A, B, C, xy(k))) ear = false;
        }
        if (ear) {
            triangles.push_back(i0);
            triangles.push_back(i1);
            triangles.push_back(i2);
            if (remaining == 3) return;
            // Drops the middle corner and keeps i0: a convex quad gives (0,1,2), then (0,2,3).
            removed[i1 - begin] = true;
            --remaining;
            i1 = i2;
            i2 = next(i2);
        } else {
            i0 = i1;
            i1 = i2;
            i2 = next(i2);
        }
    } while (budget-- > 0);
}
