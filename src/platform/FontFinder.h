#pragma once
// Where the text fonts come from: the system's font configuration on the desktop, the fonts packed
// with the page in a browser. Nothing names a font file.
#include <string>
#include <vector>

namespace Engine {

class FontFinder {
public:
    /// The family every text is set in.
    static constexpr const char* kFamily = "DejaVu Sans";

    /// Font files for `family`, best first: the font the system picks for it, then the fonts it
    /// sorts after it, which supply letters the first one lacks. At most `maxFonts`; only
    /// scalable fonts (TrueType, OpenType) that exist. Empty when the system has none.
    static std::vector<std::string> Find(const std::string& family = kFamily, std::size_t maxFonts = 6);
};

}  // namespace Engine
