#pragma once
// Conversions between world-unit float vectors and the scaled integer points of the ground.
#include "platform/Types.h"

class VectorEx {
public:
    /// Scaled integer units per world unit.
    static constexpr float float2int64 = 100000.0f;

    /// The line a*x + b*y + c = 0 with (a, b) a unit normal.
    struct Line {
        float a = 0.0f;
        float b = 0.0f;
        float c = 0.0f;
        float angle = 0.0f;

        /// Line through two scaled points; `angle` stays 0. The points must differ.
        Line(Engine::Vec2L p1, Engine::Vec2L p2);
        /// Line through two world points, with `angle` the direction p1 -> p2 in degrees.
        Line(Engine::Vec2 p1, Engine::Vec2 p2);

        /// Distance from the point to the infinite line.
        float GetDistance(Engine::Vec2L p) const;
        float GetDistance(Engine::Vec2 p) const;
    };

    /// Scales and truncates toward zero. Values beyond +-2^62 scaled units saturate and NaN maps
    /// to 0, so that no input makes the conversion undefined; callers refuse such input first.
    static Engine::Vec2L ToVec2L(Engine::Vec2 p);
    static Engine::Vec2 ToVec2(Engine::Vec2L p);
    static Engine::Vec3 ToVec3(Engine::Vec2L p);
    static Engine::Vec3 ToVec3(Engine::Vec2 p);

    static float Cross(Engine::Vec2 a, Engine::Vec2 b);
    static Engine::Vec2 Cross(Engine::Vec2 a, float s);
};
