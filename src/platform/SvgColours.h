#pragma once
// CSS colour names in SVG text, written as the values they stand for. The SVG rasteriser we
// draw with knows only a handful of names and paints every other one mid grey, so pictures
// drawn elsewhere ("fill=\"forestgreen\"", "style=\"stroke: tomato\"") would lose their colours.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SvgColours {
public:
    /// `svg` with each colour name given to a paint property (fill, stroke, stop-color, color,
    /// flood-color, lighting-color; as an attribute or in a style) replaced by its "#rrggbb"
    /// value ("transparent" becomes "none"). Names that are no CSS colour are left as they are
    /// and, when `unknown` is given, listed there once each.
    static std::string WithValues(std::string_view svg, std::vector<std::string>* unknown = nullptr);
    /// "#rrggbb" for a CSS colour name in any case, or empty.
    static std::string_view ValueOf(std::string_view name);
};

}  // namespace Engine
