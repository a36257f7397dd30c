/*
 * Lays out and draws text with several fonts, cutting each line into runs that share a font,
 * measuring the runs and blitting them side by side. Lines splits the text, Measure turns those
 * lines into a block size, Fit tries sizes and wrap widths through Measure, and Render goes
 * through the same steps to draw, so it needs the size and wrap width that Fit returned. Opened
 * fonts and the font chosen for each code point are cached in the object, which is why even the
 * measuring methods are not const; nothing here locks those caches.
 */
#include "platform/FontChain.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "platform/Utf8.h"

namespace Engine {

namespace {
// Glyph presence does not depend on the size; this one opens each font once for the question.
constexpr int kProbeSize = 16;
}  // namespace

// _broken is sized from the member _files, not from the moved-from argument. This relies on _files
// being declared before _broken in the class.
FontChain::FontChain(std::vector<std::string> files) : _files(std::move(files)), _broken(_files.size(), false) {}

FontChain::~FontChain() {
    for (auto& [key, font] : _open) TTF_CloseFont(font);
}

// The chain owns the returned font, which stays open until the destructor, so callers must not
// close it. One cached font serves all callers at that size, so any style set on it must be undone
// after use.
TTF_Font* FontChain::Font(int index, int pixelSize) {
    if (index < 0 || index >= static_cast<int>(_files.size()) || _broken[static_cast<std::size_t>(index)])
        return nullptr;
    const auto key = std::make_pair(index, pixelSize);
    if (auto it = _open.find(key); it != _open.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(_files[static_cast<std::size_t>(index)].c_str(), pixelSize);
    if (font == nullptr) {
        _broken[static_cast<std::size_t>(index)] = true;  // not a font after all: skipped from now on
        return nullptr;
    }
    _open.emplace(key, font);
    return font;
}

int FontChain::FirstUsable() {
    for (int i = 0; i < static_cast<int>(_files.size()); ++i) {
        if (Font(i, kProbeSize) != nullptr) return i;
    }
    return -1;
}

bool FontChain::Usable() {
    return FirstUsable() >= 0;
}

// The answer is cached even when it is -1. That stays correct because the file list never changes
// and a file marked broken is not tried again.
int FontChain::FontFor(char32_t codePoint) {
    if (auto it = _fontOf.find(codePoint); it != _fontOf.end()) return it->second;
    int chosen = -1;
    for (int i = 0; i < static_cast<int>(_files.size()) && chosen < 0; ++i) {
        TTF_Font* font = Font(i, kProbeSize);
        if (font != nullptr && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codePoint))) chosen = i;
    }
    if (chosen < 0) chosen = FirstUsable();
    _fontOf.emplace(codePoint, chosen);
    return chosen;
}

// With file 0 lacking a letter that file 2 has, "ab" + space + that letter gives {0, "ab "} and
// {2, letter}. A leading space has no run to join and is looked up like a letter.
std::vector<std::pair<int, std::string>> FontChain::Runs(const std::string& line) {
    std::vector<std::pair<int, std::string>> runs;
    for (char32_t cp : Utf8::Decode(line)) {
        // Spaces go with the letters before them, so a run breaks only where a font must change.
        const int font = (cp == U' ' && !runs.empty()) ? runs.back().first : FontFor(cp);
        if (font < 0) return {};
        if (runs.empty() || runs.back().first != font) runs.emplace_back(font, std::string());
        runs.back().second += Utf8::Encode(cp);
    }
    return runs;
}

int FontChain::Width(const std::string& line, int pixelSize) {
    int width = 0;
    for (const auto& [index, run] : Runs(line)) {
        int w = 0;
        int h = 0;
        TTF_Font* font = Font(index, pixelSize);
        if (font != nullptr && TTF_SizeUTF8(font, run.c_str(), &w, &h) == 0) width += w;
    }
    return width;
}

int FontChain::LineSkip(int pixelSize) {
    // Without a usable font the index becomes 0, for which Font returns null, so the result is 0.
    TTF_Font* font = Font(std::max(FirstUsable(), 0), pixelSize);
    return font == nullptr ? 0 : TTF_FontLineSkip(font);
}

std::vector<FontChain::Line> FontChain::Lines(const std::string& text, int pixelSize, int wrapWidth) {
    std::vector<Line> lines;
    if (text.empty() || !Usable()) return lines;
    std::size_t start = 0;
    // The test is <= so that a trailing line break still yields its empty last line: "a\n" gives
    // "a" and "".
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string paragraph = text.substr(start, end - start);
        if (wrapWidth <= 0 || paragraph.find(' ') == std::string::npos) {
            lines.push_back({paragraph, Width(paragraph, pixelSize)});
        } else {
            Line current;
            std::size_t wordStart = 0;
            while (wordStart <= paragraph.size()) {
                std::size_t wordEnd = paragraph.find(' ', wordStart);
                if (wordEnd == std::string::npos) wordEnd = paragraph.size();
                const std::string word = paragraph.substr(wordStart, wordEnd - wordStart);
                const std::string joined = current.text.empty() ? word : current.text + " " + word;
                const int joinedWidth = Width(joined, pixelSize);
                // An empty current line takes any word, even one wider than wrapWidth, so no blank
                // line is pushed ahead of a long word.
                if (current.text.empty() || joinedWidth <= wrapWidth) {
                    current = {joined, joinedWidth};
                } else {
                    lines.push_back(current);
                    current = {word, Width(word, pixelSize)};
                }
                wordStart = wordEnd + 1;
            }
            lines.push_back(current);
        }
        start = end + 1;
    }
    return lines;
}

glm::ivec2 FontChain::Measure(const std::string& text, int pixelSize, int wrapWidth) {
    const std::vector<Line> lines = Lines(text, pixelSize, wrapWidth);
    if (lines.empty()) return {0, 0};
    int width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    TTF_Font* first = Font(FirstUsable(), pixelSize);
    // Line skips lie only between lines, and the last line adds its full height: three lines with
    // a skip of 20 and a height of 24 give 2 * 20 + 24 = 64.
    const int height = LineSkip(pixelSize) * (static_cast<int>(lines.size()) - 1) + TTF_FontHeight(first);
    return {width, height};
}

FontChain::Fitted FontChain::Fit(const std::string& text, int pixelSize, float boxWidth, float boxHeight) {
    Fitted fitted{pixelSize, 0, Measure(text, pixelSize)};
    const bool limited = boxWidth >= 1.0f && boxHeight >= 1.0f;
    if (!limited || fitted.extent.x <= 0 || fitted.extent.y <= 0) return fitted;
    // The factor that brings an extent into the box, capped at 1: a 200 x 40 text in a 100 x 50
    // box gives min(1, 0.5, 1.25) = 0.5. If wrapping makes it 95 x 80, the factor is 0.625, so the
    // wrapped form wins and size 32 drops to 20.
    auto scale = [&](glm::ivec2 extent) {
        return std::min({1.0f, boxWidth / static_cast<float>(extent.x), boxHeight / static_cast<float>(extent.y)});
    };
    // Broken between words at the box's width, a text may fit larger than on its own lines:
    // then it is set so.
    if (scale(fitted.extent) < 1.0f && text.find(' ') != std::string::npos) {
        const int wrap = static_cast<int>(boxWidth);
        const glm::ivec2 wrapped = Measure(text, pixelSize, wrap);
        if (wrapped.x > 0 && scale(wrapped) > scale(fitted.extent)) fitted = {pixelSize, wrap, wrapped};
    }
    // Each new size is measured again because glyph widths do not shrink exactly in proportion and
    // words may wrap differently. After four tries the last measured size stands, fitting or not.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const float fit = scale(fitted.extent);
        if (fit >= 1.0f) break;
        const int size = static_cast<int>(std::floor(static_cast<float>(fitted.pixelSize) * fit));
        if (size < 1) break;
        const glm::ivec2 smaller = Measure(text, size, fitted.wrapWidth);
        if (smaller.x <= 0) break;
        fitted.pixelSize = size;
        fitted.extent = smaller;
    }
    return fitted;
}

SDL_Surface* FontChain::Render(const std::string& text, int pixelSize, int lineAlign, int wrapWidth, int outline) {
    const glm::ivec2 size = Measure(text, pixelSize, wrapWidth);
    if (size.x <= 0 || size.y <= 0) return nullptr;
    outline = std::max(outline, 0);
    SDL_Surface* block =
        SDL_CreateRGBSurfaceWithFormat(0, size.x + 2 * outline, size.y + 2 * outline, 32, SDL_PIXELFORMAT_ARGB8888);
    if (block == nullptr) return nullptr;
    SDL_FillRect(block, nullptr, 0);
    const int ascent = TTF_FontAscent(Font(FirstUsable(), pixelSize));
    const int skip = LineSkip(pixelSize);
    int top = 0;
    for (const Line& line : Lines(text, pixelSize, wrapWidth)) {
        // A 60 wide line in a 100 wide block starts at 0 for left, 40 for right and 20 for centre;
        // values other than 0 and 2 centre.
        int x = lineAlign == 0 ? 0 : lineAlign == 2 ? size.x - line.width : (size.x - line.width) / 2;
        for (const auto& [index, run] : Runs(line.text)) {
            TTF_Font* font = Font(index, pixelSize);
            if (font == nullptr) continue;
            int advance = 0;
            int unused = 0;
            // The advance is taken before the outline is set, so outlined runs are spaced exactly
            // like plain ones and the ring lines up with its letters.
            TTF_SizeUTF8(font, run.c_str(), &advance, &unused);
            TTF_SetFontOutline(font, outline);
            SDL_Surface* piece = TTF_RenderUTF8_Blended(font, run.c_str(), SDL_Color{255, 255, 255, 255});
            // The font is shared through the cache, so an outline left on would carry over into
            // later measuring and drawing.
            TTF_SetFontOutline(font, 0);
            if (piece == nullptr) continue;
            // Runs of different fonts share the first font's baseline. Rings of neighbouring runs
            // overlap, so they are blended; plain runs never do and are copied.
            SDL_Rect at{x, top + ascent - TTF_FontAscent(font), piece->w, piece->h};
            SDL_SetSurfaceBlendMode(piece, outline > 0 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            SDL_BlitSurface(piece, nullptr, block, &at);
            x += advance;
            SDL_FreeSurface(piece);
        }
        top += skip;
    }
    return block;
}

}  // namespace Engine
