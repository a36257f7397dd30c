#pragma once
// Small polygon builders shared by the terrain tests.
#include <cmath>
#include <vector>

#include "platform/Types.h"

namespace TerrainShapes {

using Outline = std::vector<Engine::Vec2L>;

/// Axis-aligned rectangle, counter-clockwise with y up.
inline Outline Rect(long long x0, long long y0, long long x1, long long y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

/// Regular polygon around (cx, cy), counter-clockwise unless `clockwise`.
inline Outline Circle(double cx, double cy, double r, int segments, bool clockwise = false) {
    Outline out;
    for (int i = 0; i < segments; ++i) {
        const double t = (clockwise ? -1.0 : 1.0) * 2.0 * M_PI * i / segments;
        out.push_back({static_cast<long long>(cx + r * std::cos(t)), static_cast<long long>(cy + r * std::sin(t))});
    }
    return out;
}

inline Outline Reversed(Outline o) {
    return Outline(o.rbegin(), o.rend());
}

/// Twice the signed area (positive counter-clockwise), exact.
inline long double TwiceArea(const Outline& o) {
    long double sum = 0;
    for (size_t i = 0; i < o.size(); ++i) {
        const auto& a = o[i];
        const auto& b = o[(i + 1) % o.size()];
        sum += static_cast<long double>(a.x) * b.y - static_cast<long double>(b.x) * a.y;
    }
    return sum;
}

}  // namespace TerrainShapes
