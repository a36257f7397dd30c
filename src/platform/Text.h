#pragma once
// A UI text label: a string drawn in its colour at a font size (canvas units), aligned in its
// rectangle.
#include <string>
#include <utility>
#include <vector>

#include "platform/Graphic.h"

namespace Engine {

class Text : public Graphic {
public:
    /// A label; not a raycast target.
    Text() { raycastTarget = false; }  // labels let taps through to what they sit on

    std::string text;
    float fontSize = 36;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    /// A ring of this colour round every letter, for text that stands over the scene rather
    /// than on a panel of its own; its alpha follows the text's. None while `outlineWidth` is 0.
    Color outlineColor{0, 0, 0, 1};
    /// The ring's width in canvas units.
    float outlineWidth = 0;

    /// The label's text.
    const std::string& GetText() const { return text; }
    /// Replaces the label's text (and forgets the key it came from).
    void SetText(std::string t) {
        text = std::move(t);
        textKey.clear();
        textArgs.clear();
    }

    void SetFontSize(float size) { fontSize = size; }
    void SetAlignment(TextAnchor anchor) { alignment = anchor; }
    /// A ring of `ringColor`, `width` canvas units wide, round every letter (0: none).
    void SetOutline(Color ringColor, float width) {
        outlineColor = ringColor;
        outlineWidth = width;
    }

    /// The key of the game's text table the text was made from, with its placeholders' values,
    /// so that a change of language can make it again; empty for text set as it stands.
    std::string textKey;
    std::vector<std::pair<std::string, std::string>> textArgs;
    /// The font size on screen (canvas units times the scale factor).
    float FontSizePixels() const;
};

}  // namespace Engine
