/*
 * Collects distinct notices and turns them into draw items: one panel along the bottom edge and
 * one text item per wrapped line. Add is the single way in, also for Refresh, so its filter covers
 * both. Draw wraps the notices anew on each call, which lets the banner follow a change of screen
 * size.
 */
#include "app/NoticeBanner.h"

#include <algorithm>

#include "platform/PreferenceStore.h"

namespace Maplewick::App {

void NoticeBanner::Add(const std::string& text) {
    if (text.empty() || std::find(notices_.begin(), notices_.end(), text) != notices_.end()) return;
    notices_.push_back(text);
}

// Can be called again and again: Add drops the empty text and any notice already held.
void NoticeBanner::Refresh() {
    Add(Engine::PreferenceStore::Notice());
}

// Breaks at the last space at or before the limit, else cuts the word. "save failed now" at width
// 8 gives "save", "failed" and "now". The width must be at least 1, or the position would never
// advance.
std::vector<std::string> NoticeBanner::Wrap(const std::string& text, std::size_t width) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = std::min(text.size(), pos + width);
        if (end < text.size()) {
            const std::size_t space = text.rfind(' ', end);
            if (space != std::string::npos && space > pos) end = space;
        }
        lines.push_back(text.substr(pos, end - pos));
        pos = end;
        while (pos < text.size() && text[pos] == ' ') ++pos;
    }
    return lines;
}

void NoticeBanner::Draw(Engine::DrawList& list, float screenWidth, float screenHeight) const {
    if (notices_.empty()) return;
    constexpr float kPixelSize = 16.0f;
    constexpr float kLineHeight = 20.0f;
    constexpr float kMargin = 8.0f;
    // About half a pixel size per character is a safe width for the game's font.
    const auto width = static_cast<std::size_t>(std::max(10.0f, (screenWidth - 2 * kMargin) / (kPixelSize * 0.55f)));
    // The lower bound of 10 characters keeps Wrap going on very narrow screens. A screen 400 wide
    // gives 384 / 8.8, so 43 characters.
    std::vector<std::string> lines;
    for (const std::string& n : notices_)
        for (std::string& l : Wrap(n, width)) lines.push_back(std::move(l));
    // The panel grows upward from the bottom edge: two lines need 2 * 20 + 2 * 8 = 56.
    const float height = kLineHeight * static_cast<float>(lines.size()) + 2 * kMargin;
    Engine::UiRectItem back;
    back.rect = {0.0f, screenHeight - height, screenWidth, height};
    back.topColor = back.bottomColor = {0.18f, 0.2f, 0.21f, 0.88f};
    list.ui.emplace_back(back);
    float y = screenHeight - height + kMargin;
    for (const std::string& l : lines) {
        Engine::UiTextItem text;
        text.text = l;
        text.pixelSize = kPixelSize;
        text.color = {1.0f, 0.93f, 0.7f, 1.0f};
        text.rect = {kMargin, y, screenWidth - 2 * kMargin, kLineHeight};
        text.hAlign = Engine::HAlign::Left;
        list.ui.emplace_back(std::move(text));
        y += kLineHeight;
    }
}

}  // namespace Maplewick::App
