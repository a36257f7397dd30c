/*
 * Turns the camera settings of a level into one rectangle in world x and y, the area the camera
 * shows over its whole vertical travel, and reports pools, worms, coins and the seed that stick
 * out of it. Each item is reduced to an axis-aligned box and handed to the same test, which
 * appends one problem for a box that doesn't fit. With no usable camera the list comes back empty,
 * so an empty result alone doesn't prove that everything is in view.
 */
#include "levels/LevelViewCheck.h"

#include "levels/LevelChecker.h"
#include "levels/LevelGeometry.h"

#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Orvane::Maplewick::Levels {

namespace {

struct View {
    float left, right, bottom, top;
    bool Holds(const Bounds2& b) const {
        // A box may pass an edge by up to the tolerance: with right at 3.0, one ending at x 3.04
        // fits and one ending at 3.06 doesn't.
        return b.lower.x >= left - LevelViewCheck::Tolerance && b.upper.x <= right + LevelViewCheck::Tolerance &&
               b.lower.y >= bottom - LevelViewCheck::Tolerance && b.upper.y <= top + LevelViewCheck::Tolerance;
    }
};

// The first camera with the code wins. The pointer leads into `level`, so it is valid only as long
// as that is; null means no camera has the code.
const VirtualCameraDefinition* CameraOf(const LevelDefinition& level, CameraCode code) {
    for (const auto& c : level.camera.cameras)
        if (c.code == code) return &c;
    return nullptr;
}

// What the digging camera sweeps: its width on the narrowest screen, and every height from the
// lowest to the highest its follower keeps it at (only its own height when it stays put).
View DiggingView(const LevelDefinition& level, const VirtualCameraDefinition& c) {
    // A viewHeight of 10 gives a half height of 5, and the half width is that times the narrowest
    // width-to-height ratio.
    const float hh = c.viewHeight * 0.5f;
    const float hw = hh * LevelChecker::NarrowestAspect;
    float low = c.position.y;
    float high = c.position.y;
    if (c.followsRoot) {
        const auto& f = level.camera.follower;
        auto kept = [&](float y) {
            // std::clamp is undefined when its lower bound lies above the upper one, so in that
            // case the minimum height wins outright.
            return f.MinimumHeight() > f.maxHeight ? f.MinimumHeight() : std::clamp(y, f.MinimumHeight(), f.maxHeight);
        };
        // For a following camera its own y no longer counts. With limits -8 and 0 and soil from
        // -10 to 2, the sweep runs from -8 to 0.
        low = std::min(kept(level.soil.origin.y), kept(level.soil.Top()));
        high = std::max(kept(level.soil.origin.y), kept(level.soil.Top()));
    }
    // The camera shows half a view around its centre, so that much is added beyond both end
    // heights; x isn't swept.
    return {c.position.x - hw, c.position.x + hw, low - hh, high + hh};
}

Bounds2 Around(glm::vec2 p, float r) {
    return {p - glm::vec2(r, r), p + glm::vec2(r, r)};
}

}  // namespace

std::vector<LevelProblem> LevelViewCheck::Check(const LevelDefinition& level, const std::string& file) {
    std::vector<LevelProblem> problems;
    const VirtualCameraDefinition* camera = CameraOf(level, CameraCode::Gameplay);
    if (!camera) camera = CameraOf(level, CameraCode::Main);
    if (!camera || camera->position.z >= 0.0f) return problems;  // the camera checks say why
    const View view = DiggingView(level, *camera);
    auto check = [&](const Bounds2& b, const std::string& field, const char* what) {
        if (view.Holds(b)) return;
        problems.push_back(
            {file, field,
             fmt::format("{} reaches from x {} to {}, y {} to {}, beyond what the digging camera shows (x {} to {}, "
                         "y {} to {}) (expected it whole on the screen, whose camera moves only up and down)",
                         what, b.lower.x, b.upper.x, b.lower.y, b.upper.y, view.left, view.right, view.bottom,
                         view.top)});
    };
    for (size_t i = 0; i < level.pools.size(); ++i)
        check(LevelGeometry::BoundsOf(level.pools[i].shape), fmt::format("pools[{}]", i), "the pool");
    for (size_t i = 0; i < level.worms.size(); ++i) {
        const auto& w = level.worms[i];
        // The position is the worm's middle, so its ends lie half a length away on either side
        // along the angle.
        const float a = glm::radians(w.rotationDegrees);
        const glm::vec2 half = glm::vec2(std::cos(a), std::sin(a)) * (w.length * 0.5f);
        // Depending on the angle, `half` can have negative parts; taking min and max per component
        // keeps lower below upper.
        Bounds2 b{glm::min(w.position - half, w.position + half), glm::max(w.position - half, w.position + half)};
        // Without this padding of 0.15 a level worm would be a box of no height. At length 2
        // around the origin it spans x -1.15 to 1.15 and y -0.15 to 0.15.
        b.lower -= glm::vec2(PickupRadius * 0.5f);
        b.upper += glm::vec2(PickupRadius * 0.5f);
        check(b, fmt::format("worms[{}].position", i), "the worm");
    }
    for (size_t i = 0; i < level.coins.size(); ++i)
        check(Around(level.coins[i].position, PickupRadius), fmt::format("coins[{}].position", i), "the coin");
    if (level.seed) check(Around(level.seed->position, PickupRadius), "seed.position", "the seed");
    return problems;
}

}  // namespace Orvane::Maplewick::Levels
