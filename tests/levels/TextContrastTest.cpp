// Every text the game draws stands out from what it is drawn on: at least 4.5:1, or 3:1 from
// 24 px up (the usual accessibility measure, which a phone in sunlight needs).
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "GameHarness.h"
#include "ScreenTour.h"
#include "platform/DrawList.h"

using namespace Engine;

namespace {

double Channel(float c) {
    return c <= 0.04045f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(glm::vec3 c) {
    return 0.2126 * Channel(c.r) + 0.7152 * Channel(c.g) + 0.0722 * Channel(c.b);
}
double Contrast(glm::vec3 a, glm::vec3 b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
glm::vec3 Hex(uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f};
}

bool Contains(const ScreenRect& r, glm::vec2 p) {
    return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}

struct Finding {
    double ratio = 0;
    std::string background;
};

/// The lowest contrast of a text with what lies under its centre: the fills before it in the
/// draw list, see-through ones laid over the worst of black and white. Nothing under it at all
/// is the scene itself, which changes under the camera: that is a fault unless the text has an
/// outline of its own.
std::optional<Finding> Worst(const std::vector<UiItem>& items, std::size_t index) {
    const auto& text = std::get<UiTextItem>(items[index]);
    const glm::vec3 ink{text.color};
    if (text.outlinePixels >= 2.0f) return Finding{Contrast(ink, glm::vec3(text.outlineColor)), "its outline"};
    const glm::vec2 centre{text.rect.x + text.rect.w * 0.5f, text.rect.y + text.rect.h * 0.5f};
    std::vector<const UiRectItem*> under;  // nearest first
    for (std::size_t i = index; i-- > 0;) {
        if (const auto* rect = std::get_if<UiRectItem>(&items[i])) {
            if (rect->topColor.a <= 0.01f || !Contains(rect->rect, centre)) continue;
            under.push_back(rect);
            if (rect->topColor.a >= 0.999f && rect->bottomColor.a >= 0.999f) break;
        }
    }
    if (under.empty()) return std::nullopt;
    Finding worst{1e9, ""};
    for (glm::vec3 base : {glm::vec3(0.0f), glm::vec3(1.0f)}) {
        for (bool top : {true, false}) {
            glm::vec3 back = base;
            for (auto it = under.rbegin(); it != under.rend(); ++it) {
                const glm::vec4 c = top ? (*it)->topColor : (*it)->bottomColor;
                back = glm::mix(back, glm::vec3(c), c.a);
            }
            const double ratio = Contrast(ink, back);
            if (ratio < worst.ratio) {
                worst.ratio = ratio;
                const glm::vec4 c = under.front()->topColor;
                worst.background = "a fill of rgb(" + std::to_string(int(c.r * 255)) + "," +
                                   std::to_string(int(c.g * 255)) + "," + std::to_string(int(c.b * 255)) + ") alpha " +
                                   std::to_string(c.a);
            }
        }
    }
    return worst;
}

double Needed(const UiTextItem& text) {
    return text.pixelSize >= 24.0f ? 3.0 : 4.5;
}

/// Every text of one draw list that falls short, one line each.
std::vector<std::string> Shortfalls(const std::vector<UiItem>& items) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto* text = std::get_if<UiTextItem>(&items[i]);
        if (!text || text->text.empty() || text->color.a < 0.5f) continue;
        const auto found = Worst(items, i);
        if (!found) {
            out.push_back("\"" + text->text + "\" has nothing of its own under it");
        } else if (found->ratio + 1e-6 < Needed(*text)) {
            out.push_back("\"" + text->text + "\" " + std::to_string(found->ratio) + ":1 on " + found->background +
                          " (needs " + std::to_string(Needed(*text)) + ")");
        }
    }
    return out;
}

class TextContrastTest : public Testing::GameTest {};

TEST_F(TextContrastTest, EveryTextOnEveryScreenStandsOutFromItsBackground) {
    int texts = 0;
    Testing::ScreenTour::Visit(*input, [&](const std::string&, const DrawList& list) {
        for (const auto& item : list.ui) texts += std::holds_alternative<UiTextItem>(item);
        for (const std::string& line : Shortfalls(list.ui)) ADD_FAILURE() << line;
    });
    EXPECT_GT(texts, 0) << "the tour saw no text at all";
}

// The measure itself, on colours whose ratios are known: white on the old light-blue button
// (#74B9FF) was about 2.1:1; the palette's deep fills take white text.
TEST_F(TextContrastTest, TheMeasureTellsTheOldButtonColoursFromTheNewOnes) {
    struct Case {
        uint32_t ink, fill;
        float px;
        bool passes;
    };
    const Case cases[] = {
        {0xFFFFFF, 0x74B9FF, 34, false},  // the old Restart, Settings, Back
        {0xFFFFFF, 0x2ECC71, 34, false},  // the old green buttons
        {0x74808A, 0xFFFFFF, 20, false},  // the old "Tap to go on"
        {0xFFFFFF, 0x1D8348, 34, true},  {0xFFFFFF, 0x1F6FB2, 34, true},
        {0xFFFFFF, 0xC0392B, 34, true},  {0x2D3436, 0x74B9FF, 20, true},
    };
    for (const Case& c : cases) {
        std::vector<UiItem> items;
        UiRectItem fill;
        fill.rect = {0, 0, 100, 50};
        fill.topColor = fill.bottomColor = glm::vec4(Hex(c.fill), 1.0f);
        items.emplace_back(fill);
        UiTextItem text;
        text.text = "Restart";
        text.pixelSize = c.px;
        text.color = glm::vec4(Hex(c.ink), 1.0f);
        text.rect = {10, 10, 80, 30};
        items.emplace_back(text);
        EXPECT_EQ(Shortfalls(items).empty(), c.passes) << std::hex << c.ink << " on " << c.fill;
    }
}

}  // namespace
