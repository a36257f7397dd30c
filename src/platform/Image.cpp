/*
 * Converts an image's corner radius from canvas units to screen pixels, using a scale of 1 when
 * there is no canvas.
 */
#include "platform/Image.h"

#include <algorithm>

#include "platform/Canvas.h"

namespace Engine {

float Image::CornerRadiusPixels() const {
    const Canvas* canvas = GetCanvas();
    float k = canvas ? canvas->ScaleFactor() : 1.0f;
    Rect r = ScreenRect();
    float limit = std::min(std::abs(r.Width()), std::abs(r.Height())) * 0.5f;
    return std::clamp(cornerRadius * k, 0.0f, limit);
}

}  // namespace Engine
