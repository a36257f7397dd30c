// Every text of every language stands in its box at a size that can still be read: the screens
// a player walks through, and each text a box may show in turn (the causes of a lost level,
// the introduction cards, the feedback words).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "GameHarness.h"
#include "ScreenTour.h"
#include "core/Texts.h"
#include "levels/HudLayout.h"
#include "platform/Renderer2D.h"
#include "platform/Utf8.h"

using namespace Engine;
using CoreFramework::Texts;
namespace Layout = Orvane::Maplewick::Levels::HudLayout;

namespace {

// The renderer sets a text too big for its box smaller; below this share of its size, or below
// the smallest size a phone shows legibly, it no longer reads as the design meant.
constexpr float kLeastShare = 0.75f;
constexpr float kLeastPixels = 14.0f;

/// What is wrong with `text` set at `pixelSize` in a `w` x `h` box, if anything.
std::optional<std::string> Misfit(Renderer2D& renderer, const std::string& text, float pixelSize, float w, float h) {
    const FontChain::Fitted fitted = renderer.FitText(text, pixelSize, w, h);
    if (static_cast<float>(fitted.extent.x) > w + 0.5f || static_cast<float>(fitted.extent.y) > h + 0.5f)
        return "overflows its " + std::to_string(int(w)) + "x" + std::to_string(int(h)) + " box (" +
               std::to_string(fitted.extent.x) + "x" + std::to_string(fitted.extent.y) + ")";
    const float least = std::max(kLeastPixels, pixelSize * kLeastShare);
    if (static_cast<float>(fitted.pixelSize) + 0.5f < least)
        return "is set at " + std::to_string(fitted.pixelSize) + " px of its " + std::to_string(int(pixelSize)) +
               " to fit its " + std::to_string(int(w)) + "x" + std::to_string(int(h)) + " box";
    return std::nullopt;
}

class TextFitTest : public Testing::GameTest {
protected:
    std::unique_ptr<Renderer2D> renderer = Renderer2D::CreateOffscreen(540, 960);

    void Check(const std::string& where, const std::string& text, float px, Layout::Xy box) {
        if (auto wrong = Misfit(*renderer, text, px, box.x, box.y))
            ADD_FAILURE() << Texts::Language() << ", " << where << ": \"" << text << "\" " << *wrong;
    }
};

TEST_F(TextFitTest, EveryTextOnEveryScreenFitsItsBoxInEveryLanguage) {
    for (const auto& [language, name] : Texts::Languages()) {
        TearDown();
        SetUp();
        ASSERT_TRUE(Texts::SetLanguage(language));
        Testing::ScreenTour::Visit(*input, [&](const std::string& screen, const DrawList& list) {
            for (const auto& item : list.ui) {
                const auto* text = std::get_if<UiTextItem>(&item);
                if (!text || text->text.empty() || text->color.a < 0.5f) continue;
                Check(screen, text->text, text->pixelSize, {text->rect.w, text->rect.h});
            }
        });
    }
}

// Boxes whose text changes with what happens: each text they may show, in every language.
TEST_F(TextFitTest, EachTextABoxMayShowFitsItInEveryLanguage) {
    struct Box {
        const Layout::Element* row;
        std::vector<std::pair<std::string, Texts::Args>> texts;
        std::string suffixKey = {};  // a text said after it (the cause after a feedback word)
    };
    const Texts::Args none;
    const std::vector<Box> boxes = {
        {&Layout::kFailCause,
         {{"fail.poison", none}, {"fail.obstacle", none}, {"fail.plant_trap", none}, {"fail.other", none}}},
        {&Layout::kNoHintLine, {{"fail.no_hint", none}}},
        {&Layout::kIntroText,
         {{"intro.seed", none},
          {"intro.poison", none},
          {"intro.worms", none},
          {"intro.second_root", none},
          {"intro.rocks", none},
          {"intro.plant_trap", none},
          {"intro.water_marker", none}}},
        {&Layout::kStartHintText,
         {{"hint.start", none}, {"hint.start.one", none}, {"hint.start.many", {{"count", "12"}}}}},
        {&Layout::kLevelLabel, {{"hud.level", {{"level", "9999"}}}}},
        {&Layout::kChapterSummary,
         {{"chapter.summary", {{"flowers", "8"}, {"pieces", "36"}}},
          {"chapter.summary.last", {{"flowers", "8"}, {"pieces", "36"}}}}},
        {&Layout::kFeedbackFail,
         {{"feedback.fail.1", none}, {"feedback.fail.2", none}, {"feedback.fail.3", none}},
         "fail.short.plant_trap"},
        {&Layout::kStageExplain, {{"hud.stage.explain", none}}},
        {&Layout::kSeedExplain, {{"hud.seeds.explain", none}}},
        {&Layout::kPieceExplain, {{"win.picture.explain", none}}},
        {&Layout::kMapInfo,
         {{"map.locked", {{"previous", "35"}, {"level", "36"}}},
          {"start.level_named", {{"level", "36"}, {"name", "The Deepest Spring"}}}}},
        {&Layout::kFeedbackVeryGood,
         {{"feedback.verygood.1", none}, {"feedback.verygood.2", none}, {"feedback.verygood.3", none}}},
    };
    for (const auto& [language, name] : Texts::Languages()) {
        ASSERT_TRUE(Texts::SetLanguage(language));
        for (const Box& box : boxes) {
            for (const auto& [key, args] : box.texts) {
                std::string text = Texts::Format(key, args);
                if (!box.suffixKey.empty()) text += " " + Texts::Get(box.suffixKey);
                Check(std::string(box.row->name) + " " + key, text, box.row->label->fontSize, box.row->size);
            }
        }
    }
}

// The check itself: a text that only fits far smaller, or not at all, is caught.
TEST_F(TextFitTest, ADeliberatelyLongTextIsCaught) {
    const Layout::Element& box = Layout::kFailCause;
    EXPECT_FALSE(
        Misfit(*renderer, "Poison! The root drank the purple water.", box.label->fontSize, box.size.x, box.size.y));
    const std::string longText =
        "Vergiftung! Die Wurzel hat das lilafarbene, außerordentlich unbekömmliche Grundwasser ausgetrunken, "
        "obwohl sie es hätte umgehen können, und ist daraufhin eingegangen.";
    EXPECT_TRUE(Misfit(*renderer, longText, box.label->fontSize, box.size.x, box.size.y));
    // One word wider than the box can only be set smaller: caught too.
    EXPECT_TRUE(Misfit(*renderer, "Donaudampfschifffahrtsgesellschaftskapitän", 34, 120, 56));
}

// The browser packs only the first font: it must hold every letter of every language.
TEST_F(TextFitTest, TheFirstFontHasEveryLetterOfEveryLanguage) {
    FontChain chain(renderer->Fonts());
    std::vector<std::string> problems;
    const auto english =
        CoreFramework::TextTable::Read(std::filesystem::path(MAPLEWICK_CONTENT_DIR) / "text" / "en.json", problems);
    ASSERT_TRUE(english) << problems.front();
    for (const auto& [language, name] : Texts::Languages()) {
        ASSERT_TRUE(Texts::SetLanguage(language));
        for (const auto& [key, text] : english->texts) {
            for (char32_t cp : Utf8::Decode(Texts::Get(key))) {
                if (cp != U'\n') {
                    EXPECT_EQ(chain.FontFor(cp), 0) << language << " " << key << " U+" << std::hex << int(cp);
                }
            }
        }
    }
}

}  // namespace
