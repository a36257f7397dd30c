#include "platform/WindowPlacement.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// A portrait game on common displays: the window keeps the game's own size where it fits, and is
// the largest window of the game's shape (with room for its frame) where it does not.
TEST(WindowPlacementTest, TheWindowFitsTheUsableAreaAtTheGamesShape) {
    struct Case {
        const char* name;
        glm::ivec2 usable;
        glm::ivec2 expected;
    };
    const Case cases[] = {
        {"1920x1080 less a panel", {1920, 1040}, {540, 960}},
        {"1366x768 laptop", {1366, 768}, {405, 720}},
        {"1366x768 less a 40 px panel", {1366, 728}, {383, 680}},
        {"1280x800", {1280, 800}, {423, 752}},
        {"a phone-shaped portrait display", {400, 2000}, {384, 683}},
        {"tiny", {200, 300}, {180, 320}},  // never below the smallest window the game allows
    };
    for (const Case& c : cases) {
        const glm::ivec2 got = WindowPlacement::Fit(c.usable, 9.0f / 16.0f, {540, 960}, {180, 320});
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

TEST(WindowPlacementTest, ARememberedSizeIsUsedOnlyWhileItFits) {
    const glm::ivec2 usable{1366, 720};
    const glm::ivec2 minimum{180, 320};
    EXPECT_TRUE(WindowPlacement::Usable({400, 700}, usable, minimum));
    EXPECT_TRUE(WindowPlacement::Usable({1366, 720}, usable, minimum));
    EXPECT_FALSE(WindowPlacement::Usable({400, 721}, usable, minimum));  // taller than the display now
    EXPECT_FALSE(WindowPlacement::Usable({179, 500}, usable, minimum));
    EXPECT_FALSE(WindowPlacement::Usable({-400, 500}, usable, minimum));
}

}  // namespace
}  // namespace Engine
