/*
 * Runs FontChain on the fonts the system really has: which font supplies a letter, how text is
 * measured and broken into lines, and how it is wrapped or shrunk to fit a box. The fixture finds
 * the font files, and the tests build chains from that list, from its first entry alone, or from a
 * file that is no font. As glyph sizes depend on the installed fonts, the layout tests take their
 * box sizes from Measure instead of fixed pixel counts.
 */
#include "platform/FontChain.h"

#include <fstream>
#include <string>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "ScratchDir.h"
#include "platform/FontFinder.h"
#include "platform/SdlRuntime.h"
#include "platform/Utf8.h"

namespace Engine {
namespace {

// A letter DejaVu Sans lacks and its siblings have: MATHEMATICAL ITALIC SMALL A.
const std::string kOutsideFirstFont = Utf8::Encode(U'\U0001D44E');

class FontChainTest : public ::testing::Test {
protected:
    // As a fixture member it outlives the FontChain locals of the test bodies.
    SdlRuntime runtime{false};
    std::vector<std::string> system = FontFinder::Find();
};

// Counts the pixels that are more than half opaque. It expects 32-bit pixels with alpha in the top
// byte and a surface that is not null. The pitch is in bytes and may include padding, so rows are
// stepped by pitch / 4 and not by the width.
int InkedPixels(SDL_Surface* surface) {
    int inked = 0;
    const auto* pixels = static_cast<const Uint32*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if ((pixels[y * (surface->pitch / 4) + x] >> 24) > 128) ++inked;
    return inked;
}

TEST_F(FontChainTest, TheSystemOffersTheGameFamilyFirstAndFallbacksAfterIt) {
    ASSERT_GE(system.size(), 2u) << "fontconfig found no fallback for DejaVu Sans";
    EXPECT_NE(system.front().find("DejaVuSans"), std::string::npos) << system.front();
}

TEST_F(FontChainTest, ALetterTheFirstFontLacksComesFromTheNextThatHasIt) {
    FontChain chain(system);
    ASSERT_TRUE(chain.Usable());
    EXPECT_EQ(chain.FontFor(U'A'), 0);
    EXPECT_EQ(chain.FontFor(U'Ж'), 0);
    const int fallback = chain.FontFor(U'\U0001D44E');
    // 0 would mean the first font and -1 no font at all, so only a value above 0 is a fallback.
    ASSERT_GT(fallback, 0) << "no font of " << system.size() << " has the letter";

    // Drawn with the fallback it is a letter; with the first font alone, the missing-letter box.
    SDL_Surface* drawn = chain.Render("x" + kOutsideFirstFont + "x", 48);
    FontChain firstOnly({system.front()});
    SDL_Surface* boxed = firstOnly.Render("x" + kOutsideFirstFont + "x", 48);
    ASSERT_NE(drawn, nullptr);
    ASSERT_NE(boxed, nullptr);
    // The x on either side is the same in both pictures, so a different amount of ink comes from
    // the letter between them.
    EXPECT_NE(InkedPixels(drawn), InkedPixels(boxed));
    // Saves both pictures to look at when the variable names a folder; the test's outcome does not
    // depend on it.
    if (const char* dir = std::getenv("MAPLEWICK_FONT_SHOT_DIR")) {
        IMG_SavePNG(drawn, (std::string(dir) + "/fallback-letter.png").c_str());
        IMG_SavePNG(boxed, (std::string(dir) + "/first-font-only.png").c_str());
    }
    SDL_FreeSurface(drawn);
    SDL_FreeSurface(boxed);
}

TEST_F(FontChainTest, AFileThatIsNoFontIsSkippedAndAChainOfNoneDrawsNothing) {
    Testing::ScratchDir dir;
    const std::string fake = (dir.Path() / "Broken.ttf").string();
    std::ofstream(fake) << "not a font";
    FontChain chain({fake, system.front()});
    EXPECT_TRUE(chain.Usable());
    // The file that failed to load keeps its place in the numbering: the good font is second in
    // the list, so it answers 1 and not 0.
    EXPECT_EQ(chain.FontFor(U'A'), 1);
    EXPECT_GT(chain.Measure("Abc", 20).x, 0);

    FontChain none({fake});
    EXPECT_FALSE(none.Usable());
    EXPECT_EQ(none.FontFor(U'A'), -1);
    EXPECT_EQ(none.Measure("Abc", 20), glm::ivec2(0, 0));
    EXPECT_EQ(none.Render("Abc", 20), nullptr);
}

TEST_F(FontChainTest, LinesBreakBetweenWordsWithinTheWidthAndAtLineBreaks) {
    FontChain chain(system);
    const int wordWidth = chain.Measure("Drink", 20).x;
    // Twice the width of "Drink" has room for "Drink blue" but not for "pools" as well. The space
    // at the break is dropped, and the line break in the text starts a third line.
    const auto lines = chain.Lines("Drink blue pools\nfirst", 20, wordWidth * 2);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "Drink blue");
    EXPECT_EQ(lines[1].text, "pools");
    EXPECT_EQ(lines[2].text, "first");
    for (const auto& line : lines) EXPECT_LE(line.width, wordWidth * 2) << line.text;
    // A word longer than the width keeps its line instead of being cut.
    EXPECT_EQ(chain.Lines("Unterirdisch", 20, 10).size(), 1u);
}

TEST_F(FontChainTest, ATextTooWideForItsBoxIsWrappedThenSetSmallerUntilItFits) {
    FontChain chain(system);
    const std::string text = "Drag the root down to the water";
    const glm::ivec2 natural = chain.Measure(text, 26);
    const auto roomy = chain.Fit(text, 26, natural.x + 10.0f, natural.y + 4.0f);
    EXPECT_EQ(roomy.pixelSize, 26);
    // A wrapWidth of 0 means the text was set without wrapping.
    EXPECT_EQ(roomy.wrapWidth, 0);
    // Half as wide but three lines high: broken in two at the same size.
    const auto tall = chain.Fit(text, 26, natural.x * 0.6f, natural.y * 3.0f);
    EXPECT_GT(tall.wrapWidth, 0);
    EXPECT_EQ(tall.pixelSize, 26);
    EXPECT_LE(tall.extent.x, natural.x * 0.6f);
    // One line high and half as wide: only a smaller size fits.
    const auto low = chain.Fit(text, 26, natural.x * 0.5f, natural.y * 1.0f);
    EXPECT_LT(low.pixelSize, 26);
    EXPECT_LE(low.extent.x, natural.x * 0.5f);
}

}  // namespace
}  // namespace Engine
