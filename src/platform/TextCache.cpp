/*
 * Renders each combination of text and settings through the font chain once and hands out the same
 * texture until it goes unused. Get and Fit stamp the entries they touch with the current frame
 * number; EndFrame drops stale ones and then moves that number on, so it belongs once at the end
 * of each frame. Measure bypasses both maps.
 */
#include "platform/TextCache.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>

namespace Engine {

namespace {
int PixelSize(float size) {
    return std::max(1, static_cast<int>(std::lround(size)));
}
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::vector<std::string> fonts)
    : renderer_(renderer), fonts_(std::move(fonts)) {}

// The textures belong to the renderer passed in, so the cache must be destroyed while that
// renderer still exists.
TextCache::~TextCache() {
    for (auto& [key, entry] : entries_) {
        SDL_DestroyTexture(entry.glyphs.texture);
    }
}

TextCache::Glyphs TextCache::Get(const std::string& text, float pixelSize, int lineAlign, int wrapWidth, int outline) {
    if (text.empty()) {
        return {};
    }
    const int px = PixelSize(pixelSize);
    wrapWidth = std::max(wrapWidth, 0);
    const bool multiline = wrapWidth > 0 || text.find('\n') != std::string::npos;
    outline = std::max(outline, 0);
    // Alignment is stored as 0 for a single line, so labels differing only in alignment share one
    // texture.
    auto key = std::make_tuple(px, multiline ? lineAlign : 0, wrapWidth, outline, text);
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.glyphs;
    }
    SDL_Surface* surface = fonts_.Render(text, px, multiline ? lineAlign : 1, wrapWidth, outline);
    // Failures are not stored, so the next call tries again.
    if (surface == nullptr) {
        return {};
    }
    Glyphs glyphs;
    glyphs.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    glyphs.size = {surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (glyphs.texture == nullptr) {
        return {};
    }
    SDL_SetTextureBlendMode(glyphs.texture, SDL_BLENDMODE_BLEND);
    entries_.emplace(std::move(key), Entry{glyphs, frame_});
    return glyphs;
}

glm::ivec2 TextCache::Measure(const std::string& text, float pixelSize, int wrapWidth) {
    return fonts_.Measure(text, PixelSize(pixelSize), std::max(wrapWidth, 0));
}

FontChain::Fitted TextCache::Fit(const std::string& text, float pixelSize, float boxWidth, float boxHeight) {
    // Boxes are compared in whole pixels: a box a fraction wider fits the same.
    auto key = std::make_tuple(PixelSize(pixelSize), static_cast<int>(std::floor(boxWidth)),
                               static_cast<int>(std::floor(boxHeight)), text);
    auto it = fits_.find(key);
    if (it == fits_.end()) {
        // Fits from the key's rounded values, so the result does not depend on which box came
        // first: widths 200.2 and 200.9 both fit as 200.
        const FontChain::Fitted fitted = fonts_.Fit(text, std::get<0>(key), static_cast<float>(std::get<1>(key)),
                                                    static_cast<float>(std::get<2>(key)));
        it = fits_.emplace(std::move(key), FitEntry{fitted, frame_}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.fitted;
}

void TextCache::EndFrame(int keepFrames) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // With keepFrames 120, an entry last used in frame 10 goes at the end of frame 130. The
        // minimum of 1 spares anything used this frame, whose age is 0.
        if (frame_ - it->second.lastUsed >= static_cast<std::uint64_t>(std::max(keepFrames, 1))) {
            SDL_DestroyTexture(it->second.glyphs.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = fits_.begin(); it != fits_.end();) {
        if (frame_ - it->second.lastUsed >= static_cast<std::uint64_t>(std::max(keepFrames, 1)))
            it = fits_.erase(it);
        else
            ++it;
    }
    ++frame_;
}

}  // namespace Engine
