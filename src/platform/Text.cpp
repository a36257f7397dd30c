/*
 * Scales a label's canvas-unit font size to pixels, unscaled without a canvas.
 */
#include "platform/Text.h"

#include "platform/Canvas.h"

namespace Engine {

float Text::FontSizePixels() const {
    const Canvas* canvas = GetCanvas();
    return fontSize * (canvas ? canvas->ScaleFactor() : 1.0f);
}

}  // namespace Engine
