#include "app/NoticeBanner.h"

#include <gtest/gtest.h>

#include <variant>

namespace Maplewick::App {

// A long notice (a file path and a field) is drawn in full, line by line, inside the screen.
TEST(NoticeBannerTest, ALongNoticeIsDrawnInFullWithinTheScreen) {
    NoticeBanner banner;
    const std::string notice =
        "/home/player/.local/share/Orvane/Maplewick/content/levels/levels.json: levels: has 0 entries (expected 1 to "
        "200 entries {\"sceneNum\": N})";
    banner.Add(notice);
    banner.Add(notice);  // said once
    banner.Add("");
    ASSERT_EQ(banner.Notices().size(), 1u);
    Engine::DrawList list;
    banner.Draw(list, 540, 960);
    std::string shown;
    int lines = 0;
    for (const auto& item : list.ui) {
        const auto* text = std::get_if<Engine::UiTextItem>(&item);
        if (!text) continue;
        ++lines;
        shown += (shown.empty() ? "" : " ") + text->text;
        EXPECT_GE(text->rect.x, 0.0f);
        EXPECT_LE(text->rect.x + text->rect.w, 540.0f);
        EXPECT_LE(text->rect.y + text->rect.h, 960.0f);
        EXPECT_LE(text->text.size() * text->pixelSize * 0.55f, text->rect.w) << text->text;
    }
    EXPECT_GT(lines, 1);
    // Wrapped at spaces, nothing lost (the long path may be cut mid-word).
    std::string a = shown, b = notice;
    std::erase(a, ' ');
    std::erase(b, ' ');
    EXPECT_EQ(a, b);
}

}  // namespace Maplewick::App
