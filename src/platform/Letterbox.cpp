/*
 * Fits a rectangle of fixed aspect into an output and converts points between window coordinates
 * and that rectangle. Every conversion recomputes the viewport from the output size it is given,
 * so nothing is cached and a resize needs no notification. Window points are first scaled to
 * output pixels and then made relative to the viewport corner; the way back does the reverse.
 */
#include "platform/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ScreenRect Letterbox::Viewport(int outputW, int outputH) const {
    const float w = static_cast<float>(std::max(outputW, 0));
    const float h = static_cast<float>(std::max(outputH, 0));
    if (aspect_ <= 0.0f || w <= 0.0f || h <= 0.0f) {
        // Without a usable aspect or area there is nothing to fit, and returning here also keeps
        // the division below away from zero.
        return {0.0f, 0.0f, w, h};
    }
    float vw = w;
    float vh = std::round(w / aspect_);
    // Full width is tried first, full height when that is too tall. With 9:16 in 1920x1080, the
    // height would be 3413, so it becomes 1080 and the width 608, at x = 656.
    if (vh > h) {
        vh = h;
        vw = std::round(h * aspect_);
    }
    return {std::floor((w - vw) * 0.5f), std::floor((h - vh) * 0.5f), vw, vh};
}

namespace {
glm::vec2 ToOutput(glm::vec2 windowPoint, glm::ivec2 windowSize, glm::ivec2 outputSize) {
    // High-DPI windows report events in points while the renderer draws in pixels.
    const float sx = windowSize.x > 0 ? static_cast<float>(outputSize.x) / static_cast<float>(windowSize.x) : 1.0f;
    const float sy = windowSize.y > 0 ? static_cast<float>(outputSize.y) / static_cast<float>(windowSize.y) : 1.0f;
    return {windowPoint.x * sx, windowPoint.y * sy};
}
}  // namespace

std::optional<glm::vec2> Letterbox::WindowToGame(glm::vec2 windowPoint, glm::ivec2 windowSize,
                                                 glm::ivec2 outputSize) const {
    const ScreenRect vp = Viewport(outputSize.x, outputSize.y);
    const glm::vec2 p = ToOutput(windowPoint, windowSize, outputSize);
    // The right and bottom edges are exclusive, so a returned coordinate is at least 0 and below
    // the viewport size.
    if (p.x < vp.x || p.y < vp.y || p.x >= vp.x + vp.w || p.y >= vp.y + vp.h) {
        return std::nullopt;
    }
    return glm::vec2{p.x - vp.x, p.y - vp.y};
}

glm::vec2 Letterbox::WindowToGameClamped(glm::vec2 windowPoint, glm::ivec2 windowSize, glm::ivec2 outputSize) const {
    const ScreenRect vp = Viewport(outputSize.x, outputSize.y);
    const glm::vec2 p = ToOutput(windowPoint, windowSize, outputSize);
    // The upper bound is the last pixel, not the size. The inner max keeps it from going below
    // zero, as std::clamp needs low <= high.
    return {std::clamp(p.x - vp.x, 0.0f, std::max(vp.w - 1.0f, 0.0f)),
            std::clamp(p.y - vp.y, 0.0f, std::max(vp.h - 1.0f, 0.0f))};
}

glm::vec2 Letterbox::GameToWindow(glm::vec2 gamePoint, glm::ivec2 windowSize, glm::ivec2 outputSize) const {
    const ScreenRect vp = Viewport(outputSize.x, outputSize.y);
    const glm::vec2 output{gamePoint.x + vp.x, gamePoint.y + vp.y};
    const float sx = outputSize.x > 0 ? static_cast<float>(windowSize.x) / static_cast<float>(outputSize.x) : 1.0f;
    const float sy = outputSize.y > 0 ? static_cast<float>(windowSize.y) / static_cast<float>(outputSize.y) : 1.0f;
    return {output.x * sx, output.y * sy};
}

}  // namespace Engine
