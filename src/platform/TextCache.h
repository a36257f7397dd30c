#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/FontChain.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

/// Turns strings into white glyph textures once and reuses them; the renderer tints them with
/// the text colour when drawing. Entries unused for a while are dropped at the end of a frame.
class TextCache {
public:
    /// Texts set in `fonts`, best first (a letter the first lacks comes from the next that has it).
    TextCache(SDL_Renderer* renderer, std::vector<std::string> fonts);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Glyphs {
        SDL_Texture* texture = nullptr;  ///< owned by the cache; null for empty text or no font
        glm::ivec2 size{0};
    };

    /// The texture of `text` at `pixelSize` (rounded to whole pixels, at least 1). Line breaks
    /// start new lines, aligned among themselves by `lineAlign` (0 left, 1 centre, 2 right);
    /// with a `wrapWidth` (pixels) lines also break between words to stay within it.
    /// With an `outline` (pixels), the ring round the letters (FontChain::Render).
    Glyphs Get(const std::string& text, float pixelSize, int lineAlign = 1, int wrapWidth = 0, int outline = 0);

    /// Width and height the text would take, without keeping a texture.
    glm::ivec2 Measure(const std::string& text, float pixelSize, int wrapWidth = 0);

    /// How `text` at `pixelSize` is set to stand within its box (FontChain::Fit); kept like the
    /// textures, as measuring every label every frame would cost more than drawing it.
    FontChain::Fitted Fit(const std::string& text, float pixelSize, float boxWidth, float boxHeight);

    /// Drops what was not used during the last `keepFrames` frames.
    void EndFrame(int keepFrames = 120);

    /// Whether any of the fonts can be used; without one no text is drawn.
    bool HasFont() { return fonts_.Usable(); }
    /// The fonts, best first.
    const std::vector<std::string>& Fonts() const { return fonts_.Files(); }
    std::size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        Glyphs glyphs;
        std::uint64_t lastUsed = 0;
    };

    SDL_Renderer* renderer_;
    FontChain fonts_;
    std::uint64_t frame_ = 0;
    std::map<std::tuple<int, int, int, int, std::string>, Entry> entries_;
    struct FitEntry {
        FontChain::Fitted fitted;
        std::uint64_t lastUsed = 0;
    };
    std::map<std::tuple<int, int, int, std::string>, FitEntry> fits_;
};

}  // namespace Engine
