#pragma once
// A list of fonts set as one: each letter is drawn with the first font that has it, so a letter
// the main font lacks still shows instead of an empty box.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace Engine {

class FontChain {
public:
    /// `files` best first (FontFinder::Find). Fonts open when first needed; SDL_ttf must be
    /// initialised while the chain is used (an SdlRuntime lives).
    explicit FontChain(std::vector<std::string> files);
    ~FontChain();
    FontChain(const FontChain&) = delete;
    FontChain& operator=(const FontChain&) = delete;

    /// Whether at least one of the files opens as a font.
    bool Usable();
    /// The files given, best first.
    const std::vector<std::string>& Files() const { return _files; }

    /// Index (into Files) of the font that draws `codePoint`: the first that has it, else the
    /// first usable one (which draws its missing-letter box); -1 without any usable font.
    int FontFor(char32_t codePoint);

    struct Line {
        std::string text;
        int width = 0;
    };
    /// The lines `text` is set in at `pixelSize`: a line break starts a new line, and with a
    /// `wrapWidth` (pixels) lines also break between words to stay within it. A single word
    /// wider than `wrapWidth` keeps its own line (it is the caller's to make it fit).
    std::vector<Line> Lines(const std::string& text, int pixelSize, int wrapWidth = 0);
    /// Width and height of the block of lines (0, 0 for empty text or no font).
    glm::ivec2 Measure(const std::string& text, int pixelSize, int wrapWidth = 0);
    struct Fitted {
        int pixelSize = 0;        ///< the size the text is set in
        int wrapWidth = 0;        ///< 0: only its own line breaks
        glm::ivec2 extent{0, 0};  ///< the block's size at that
    };
    /// How `text` is set to stand within a `boxWidth` x `boxHeight` box (no box when either is
    /// under 1): at `pixelSize` when it fits; else broken between words at the box's width where
    /// that lets it stand larger; then set smaller until it fits.
    /// The result's extent may still exceed the box when even that fails.
    Fitted Fit(const std::string& text, int pixelSize, float boxWidth, float boxHeight);

    /// White text on a transparent surface (the caller frees it), lines aligned by `lineAlign`
    /// (0 left, 1 centre, 2 right); null for empty text or no font.
    /// With an `outline` (pixels) the surface holds only the ring round the letters, `outline`
    /// larger on every side: drawn `outline` up and left of the plain text, it lies round it.
    SDL_Surface* Render(const std::string& text, int pixelSize, int lineAlign = 1, int wrapWidth = 0, int outline = 0);

private:
    TTF_Font* Font(int index, int pixelSize);
    /// `line` cut into runs of one font each.
    std::vector<std::pair<int, std::string>> Runs(const std::string& line);
    int Width(const std::string& line, int pixelSize);
    int LineSkip(int pixelSize);
    int FirstUsable();

    std::vector<std::string> _files;
    std::vector<bool> _broken;
    std::map<std::pair<int, int>, TTF_Font*> _open;
    std::map<char32_t, int> _fontOf;
};

}  // namespace Engine
