/*
 * Renders strings to white glyph textures and keeps them for reuse, keyed by pixel size,
 * alignment, wrap width and text. Get looks for a kept texture first and opens the font and
 * renders only on a miss. A hit stamps the entry with the current frame number; EndFrame destroys
 * entries left unused too long, then advances that number. The cache owns the textures, so a
 * returned handle lasts only as long as its entry.
 */
#include "platform/TextCache.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "platform/Log.h"

namespace Engine {

namespace {
// Halves round away from zero: 12.5 gives 13, while 0.3 gives 1 rather than 0.
int PixelSize(float size) {
    return std::max(1, static_cast<int>(std::lround(size)));
}
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), fontPath_(std::move(fontPath)) {}

TextCache::~TextCache() {
    for (auto& [key, entry] : entries_) {
        SDL_DestroyTexture(entry.glyphs.texture);
    }
    for (auto& [size, font] : fonts_) {
        TTF_CloseFont(font);
    }
}

TTF_Font* TextCache::Font(int pixelSize) {
    if (!fontOk_) {
        return nullptr;
    }
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) {
        return it->second;
    }
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (font == nullptr) {
        // Without the font the game still runs; texts are just not drawn. Say so once.
        Log::Warning(
            fmt::format("Text font {} could not be opened ({}); texts will not be drawn", fontPath_, TTF_GetError()));
        // One failed open stops Font for every size, yet Get still serves textures it already
        // holds.
        fontOk_ = false;
        return nullptr;
    }
    fonts_.emplace(pixelSize, font);
    return font;
}

TextCache::Glyphs TextCache::Get(const std::string& text, float pixelSize, int lineAlign, int wrapWidth) {
    if (text.empty()) {
        return {};
    }
    const int px = PixelSize(pixelSize);
    wrapWidth = std::max(wrapWidth, 0);
    const bool multiline = wrapWidth > 0 || text.find('\n') != std::string::npos;
    // Alignment has no effect on a single line, so it is keyed as 0 and all alignments share one
    // texture.
    auto key = std::make_tuple(px, multiline ? lineAlign : 0, wrapWidth, text);
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.glyphs;
    }
    TTF_Font* font = Font(px);
    if (font == nullptr) {
        return {};
    }
    SDL_Surface* surface = nullptr;
    if (multiline) {
        // The font is shared by all texts of this size, so alignment is set again before each
        // wrapped render.
        TTF_SetFontWrappedAlign(font, lineAlign == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                      : lineAlign == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                       : TTF_WRAPPED_ALIGN_CENTER);
        surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                 static_cast<Uint32>(wrapWidth));
    } else {
        surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    }
    if (surface == nullptr) {
        return {};
    }
    Glyphs glyphs;
    glyphs.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    glyphs.size = {surface->w, surface->h};
    SDL_FreeSurface(surface);
    // A failure is not stored, so the next call with this text tries again.
    if (glyphs.texture == nullptr) {
        return {};
    }
    SDL_SetTextureBlendMode(glyphs.texture, SDL_BLENDMODE_BLEND);
    entries_.emplace(std::move(key), Entry{glyphs, frame_});
    return glyphs;
}

glm::ivec2 TextCache::Measure(const std::string& text, float pixelSize) {
    TTF_Font* font = text.empty() ? nullptr : Font(PixelSize(pixelSize));
    int w = 0;
    int h = 0;
    if (font == nullptr || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) {
        return {0, 0};
    }
    return {w, h};
}

void TextCache::EndFrame(int keepFrames) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // With keepFrames at 120, an entry last used in frame 10 goes at the end of frame 130; the
        // floor of 1 spares whatever this frame used.
        if (frame_ - it->second.lastUsed >= static_cast<std::uint64_t>(std::max(keepFrames, 1))) {
            SDL_DestroyTexture(it->second.glyphs.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

}  // namespace Engine
