#pragma once
// A UI text label: a string drawn in its colour at a font size (canvas units), aligned in its
// rectangle.
#include <string>

#include "platform/Graphic.h"

namespace Engine {

class Text : public Graphic {
public:
    /// A label; not a raycast target.
    Text() { raycastTarget = false; }  // labels let taps through to what they sit on

    std::string text;
    float fontSize = 36;
    TextAnchor alignment = TextAnchor::MiddleCenter;

    /// The label's text.
    const std::string& GetText() const { return text; }
    /// Replaces the label's text.
    void SetText(std::string t) { text = std::move(t); }
    /// The font size on screen (canvas units times the scale factor).
    float FontSizePixels() const;
};

}  // namespace Engine
