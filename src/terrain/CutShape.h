#pragma once
// What a circle cutter removes in one cut: a circle around a point, a capsule swept from one
// point to another, or nothing. Both run-time cutters build their cut from this one value, so
// the polygon, its bounds and the per-block overlap test cannot disagree. Coordinates are
// terrain-local world units.
#include <vector>

#include "platform/InputState.h"
#include "platform/Types.h"
#include "terrain/IClip.h"
#include "terrain/TouchLineOverlapCheck.h"

namespace Terrain {

class CutShape {
public:
    enum class Kind { None, Circle, Capsule };

    /// Cuts nothing: empty bounds, no block touched.
    CutShape() = default;
    /// A circle of `radius` around `centre`.
    static CutShape Circle(Engine::Vec2 centre, float radius);
    /// The capsule from `begin` to `end`; `line` is the line through them (built from them).
    static CutShape Capsule(Engine::Vec2 begin, Engine::Vec2 end, float radius, const TouchLineOverlapCheck& line);
    /// The shape a cutter's mode stands for: *began* a circle around `at`, *moved* the capsule
    /// from `from` to `at` along `line`, any other phase nothing.
    static CutShape ForPhase(Engine::TouchPhase phase, Engine::Vec2 at, Engine::Vec2 from, float radius,
                             const TouchLineOverlapCheck& line);

    Kind GetKind() const { return _kind; }

    /// Axis-aligned bounds: the square around a circle, the box around both capsule ends grown
    /// by the radius, all zeros for nothing.
    ClipBounds Bounds() const;
    /// Whether the square block of side `size` centred at `p` may be touched. A circle tests
    /// each axis against radius + half the block; a capsule tests the distance to its line
    /// against radius + size / the line's divisor, where a zero divisor (a line without a
    /// direction) leaves the margin unbounded, so every block is tested. Conservative: a block
    /// tested in vain only costs a clip.
    bool OverlapsBlock(Engine::Vec2 p, float size) const;
    /// The clip polygon in scaled integer points, clockwise (`segmentCount` points for a
    /// circle, `segmentCount` + 2 for a capsule; none for nothing or a non-positive count).
    std::vector<Engine::Vec2L> Polygon(int segmentCount) const;

private:
    Kind _kind = Kind::None;
    Engine::Vec2 _begin{0, 0};  // the centre of a circle
    Engine::Vec2 _end{0, 0};
    float _radius = 0.0f;
    TouchLineOverlapCheck _line;
};

}  // namespace Terrain
