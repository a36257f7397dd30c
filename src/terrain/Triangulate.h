#pragma once
// Ear-clipping triangulation of one clockwise outline.
#include <vector>

#include "platform/Types.h"

class Triangulate {
public:
    /// True when A, B, C turn clockwise or are collinear (y up).
    static bool TriangleIsClockwise(Engine::Vec2 A, Engine::Vec2 B, Engine::Vec2 C);

    /// True when P lies strictly inside triangle ABC; points on an edge or corner are outside.
    static bool TriangleContainsPoint(Engine::Vec2 A, Engine::Vec2 B, Engine::Vec2 C, Engine::Vec2 P);

    /// Appends index triples covering the clockwise outline vertices[begin..end) (x and y
    /// only). The walk is bounded to 3n + 1 triple tests, so a shape it cannot finish in
    /// that budget is left partly filled.
    static void Execute(const std::vector<Engine::Vec3>& vertices, int begin, int end, std::vector<int>& triangles);
};
