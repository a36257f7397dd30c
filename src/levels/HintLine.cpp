/*
 * Draws a route as evenly spaced dots and arrows with rings at its stops, and fades it over time.
 * Show lays out the marks once and resets the clock; Update advances that clock, and Press notes
 * the moment a faster fade begins. CollectDraw changes nothing: it derives strength and glow from
 * the clock and adds shapes to the frame's draw list. Larger depth values lie farther back, which
 * stacks halo, dark rim and light mark.
 */
#include "levels/HintLine.h"

#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>

#include "platform/DrawList.h"
#include "platform/GameTime.h"

namespace Orvane::Maplewick::Levels {

namespace {
// Palette: white marks on a dark rim read on soil, tunnel and water alike; the glow is the
// finishing water's, where the line leads.
constexpr uint32_t kMarkColor = 0xFFFFFF;
constexpr uint32_t kRimColor = 0x2D3436;
constexpr uint32_t kGlowColor = 0x1ED3C4;
constexpr float kDotRadius = 0.075f;
constexpr float kRimRadius = 0.115f;
constexpr float kGlowRadius = 0.34f;
constexpr float kArrowSize = 0.14f;
constexpr float kRingRadius = 0.3f;
constexpr int kRingSegments = 20;
constexpr float kPi = 3.14159265f;

// Quick at first, then settling: halfway through, the result is already 1 - 0.5³ = 0.875. The
// clamp holds it at 1 after the end, so callers may pass any age.
float EaseOutCubic(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    return 1.0f - u * u * u;
}

glm::vec4 Paint(uint32_t rgb, float alpha) {
    return Engine::ColorFromHex(rgb, std::clamp(alpha, 0.0f, 1.0f));
}

// A polyline twice: a wide dark stroke under a narrower light one.
void AddStroke(Engine::DrawList& list, std::vector<glm::vec3> points, bool closed, float width, float strength) {
    Engine::PolylineItem rim;
    // A copy, because the same points are moved into the light stroke below.
    rim.points = points;
    rim.closed = closed;
    // For a width of 0.06 the rim is 0.114 wide, leaving 0.027 of dark edge on either side.
    rim.width = width * 1.9f;
    rim.color = Paint(kRimColor, 0.85f * strength);
    rim.depth = HintLine::kZ + 0.001f;
    Engine::PolylineItem mark;
    mark.points = std::move(points);
    mark.closed = closed;
    mark.width = width;
    mark.color = Paint(kMarkColor, strength);
    mark.depth = HintLine::kZ;
    list.world.emplace_back(std::move(rim));
    list.world.emplace_back(std::move(mark));
}

// Tests the point in normalized device coordinates, where the visible range is -1 to 1. The margin
// keeps shapes whose centre is just outside but whose edge still shows: 0.1 accepts up to 1.1.
// Points with w at or below zero are rejected before the division, as they are not in front of a
// perspective camera.
bool OnScreen(const glm::mat4& viewProjection, glm::vec2 p, float margin) {
    const glm::vec4 clip = viewProjection * glm::vec4(p.x, p.y, HintLine::kZ, 1.0f);
    if (clip.w <= 0.0f) return false;
    const float limit = 1.0f + margin;
    return std::abs(clip.x / clip.w) <= limit && std::abs(clip.y / clip.w) <= limit;
}
}  // namespace

// Replaces any earlier route and restarts its fade. A route with fewer than two points produces no
// marks.
void HintLine::Show(std::vector<glm::vec2> route, std::vector<glm::vec2> stops) {
    _route = std::move(route);
    _stops = std::move(stops);
    _age = 0;
    _pressedAt = -1;
    _marks.clear();
    // Marks at even steps of arc length along the whole polyline, the first on the start point.
    float walked = 0;  // arc length at the segment's start
    float next = 0;    // arc length of the next mark
    int index = 0;
    for (size_t i = 0; i + 1 < _route.size(); ++i) {
        const glm::vec2 a = _route[i];
        const glm::vec2 b = _route[i + 1];
        const float length = glm::length(b - a);
        // Repeated waypoints give a segment without a direction, and dividing by its length would
        // yield invalid numbers.
        if (length <= 1e-6f) continue;
        const glm::vec2 direction = (b - a) / length;
        // The next mark's distance carries over corners, so spacing does not restart at each
        // waypoint. With a spacing of 0.5 and segments of 1.2 and 1.0, marks fall at 0, 0.5 and
        // 1.0, then at 1.5, which is 0.3 into the second segment. The start is always a dot, as
        // index 0 is excluded from arrows.
        for (; next <= walked + length; next += kMarkSpacing, ++index)
            _marks.push_back({a + direction * (next - walked), direction, index > 0 && index % kArrowEvery == 0});
        walked += length;
    }
}

// Only the first press counts; a later one would restart the fade. A negative _pressedAt means not
// pressed yet.
void HintLine::Press() {
    if (IsShown() && _pressedAt < 0) _pressedAt = _age;
}

void HintLine::Update() {
    if (IsShown()) _age += Engine::GameTime::DeltaTime();
}

// Two fades in sequence: from 1 down to kAfterFade, then after a press down to kTrace. The second
// starts from the strength held at the press, so there is no jump. If that was 0.8 and kTrace were
// 0.2, halfway through the press fade it would be 0.8 - 0.6 × 0.875 = 0.275.
float HintLine::Strength() const {
    if (!IsShown()) return 0;
    auto first = [](float age) { return 1.0f - (1.0f - kAfterFade) * EaseOutCubic(age / kFadeSeconds); };
    if (_pressedAt < 0) return first(_age);
    const float from = first(_pressedAt);
    return from + (kTrace - from) * EaseOutCubic((_age - _pressedAt) / kPressFadeSeconds);
}

// Stretches the range from kTrace to 1 over 0 to 1, so the glow is gone when only the trace
// remains. With a trace of 0.2, a strength of 0.6 gives 0.5.
float HintLine::Glow() const {
    return std::clamp((Strength() - kTrace) / (1.0f - kTrace), 0.0f, 1.0f);
}

void HintLine::CollectDraw(Engine::DrawContext& context) const {
    if (!IsShown()) return;
    const float strength = Strength();
    // A slow pulse while the line still glows draws the eye to it.
    const float glow = Glow() * (0.8f + 0.2f * std::sin(_age * 2.0f * kPi * 0.8f));
    auto& list = context.list;
    for (const Mark& mark : _marks) {
        if (!OnScreen(context.viewProjection, mark.position, 0.1f)) continue;
        const glm::vec3 at{mark.position, kZ};
        if (glow > 0.01f) {
            Engine::CircleItem halo;
            halo.center = at;
            halo.radii = {kGlowRadius, kGlowRadius};
            halo.centerColor = Paint(kGlowColor, 0.6f * glow);
            // Same colour but fully transparent at the edge, so the halo fades out softly.
            halo.edgeColor = Paint(kGlowColor, 0.0f);
            halo.depth = kZ + 0.002f;
            list.world.emplace_back(halo);
        }
        if (mark.arrow) {
            // A chevron: n is the direction turned a quarter left. Heading (1, 0), the tip lies
            // 0.084 ahead and the two ends 0.084 behind, 0.14 to either side.
            const glm::vec2 d = mark.direction;
            const glm::vec2 n{-d.y, d.x};
            const glm::vec2 tip = mark.position + d * (kArrowSize * 0.6f);
            const glm::vec2 back = mark.position - d * (kArrowSize * 0.6f);
            AddStroke(list, {{back + n * kArrowSize, kZ}, {tip, kZ}, {back - n * kArrowSize, kZ}}, false, 0.06f,
                      strength);
            // An arrow takes the place of the dot, though it keeps the halo.
            continue;
        }
        Engine::CircleItem rim;
        rim.center = at;
        rim.radii = {kRimRadius, kRimRadius};
        rim.centerColor = rim.edgeColor = Paint(kRimColor, 0.85f * strength);
        rim.depth = kZ + 0.001f;
        Engine::CircleItem dot;
        dot.center = at;
        dot.radii = {kDotRadius, kDotRadius};
        dot.centerColor = dot.edgeColor = Paint(kMarkColor, strength);
        dot.depth = kZ;
        list.world.emplace_back(rim);
        list.world.emplace_back(dot);
    }
    for (const glm::vec2& stop : _stops) {
        if (!OnScreen(context.viewProjection, stop, 0.2f)) continue;
        std::vector<glm::vec3> ring;
        ring.reserve(kRingSegments);
        // The last point stops one step short of the first, since the closed stroke joins them; 20
        // points stand 18 degrees apart.
        for (int k = 0; k < kRingSegments; ++k) {
            const float a = 2.0f * kPi * static_cast<float>(k) / kRingSegments;
            ring.push_back({stop.x + kRingRadius * std::cos(a), stop.y + kRingRadius * std::sin(a), kZ});
        }
        AddStroke(list, std::move(ring), true, 0.06f, strength);
    }
}

}  // namespace Orvane::Maplewick::Levels
